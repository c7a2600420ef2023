/*
 * Adds behaviour to a part and returns the result, so that calls can be nested and chained.
 */
#include "content/screens/mission/mission_parts.h"

#include "engine/audio/audio.h"
#include "engine/host/platform.h"
#include "engine/input/bindings.h"
#include "game/mission/level/level_manager.h"

namespace content::screens {

using namespace engine;

Part Keyed(const Part& control, const keys::Action& action) {
    const Part bound = control.Do([keys = action.Bound()](Object& it) { it.Add<TapBinding>(keys); });
    // The keys stay bound on a touch device; only the picture of the key is left out.
    if (platform::UsesTouchControls()) return bound;
    // The action needs at least one key, or front() has nothing to return.
    return bound.With({KeyCap(KeyLabel(action.keys.front())).Pin(ui::kBottomRight, {-4.f, -10.f})});
}

Part Sounding(const Part& part, Sound sound) {
    return part.Do(
        [sound](Object& it) { it.Add<SoundSource>(SoundSettings{.clip = ClipOf(sound), .playsOnEnable = true}); });
}

Part Resuming(const Part& button, game::LevelManager& levels, const Ref<Object>& panel) {
    // Captures the reference, not the object, so the field may be filled after this call but must
    // outlive the button.
    return button.OnClick(levels, [&panel] { panel->SetActive(false); }).OnClick(levels, &game::LevelManager::Resume);
}

}  // namespace content::screens
