/*
 * Turns an action's fixed array of keys into the list of those that are set.
 */
#include "content/screens/controls/key_map.h"

namespace content::keys {

engine::Keys Action::Bound() const {
    return {keys.begin(), std::ranges::find(keys, Key::None)};
}

}  // namespace content::keys
