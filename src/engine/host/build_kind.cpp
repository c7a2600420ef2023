// In a file of its own, so that switching the option recompiles nothing else.

#include "engine/host/platform.h"

namespace engine::platform {

bool IsDevelopmentBuild() {
    return KAVO_DEVELOPMENT_BUILD;
}

}  // namespace engine::platform
