#pragma once

#include "content/screens/controls/key_map.h"
#include "content/screens/kit/kit.h"

namespace game {
class ControlButtonManager;
class Joystick;
}  // namespace game

// The parts of which the game's controls are made. With touch controls they lie under the thumbs. With a keyboard the
// sticks are unseen, and the buttons stand in a row as reminders of their keys.
namespace content::screens {

struct Pad {
    std::string name;
    ui::Icon icon;
    keys::Action action;
    /// For touch: how far its middle is from the bottom right corner of the screen, and how large it is.
    engine::Vec2 place;
    float size = 72.f;
};

/// A disc that a finger or its key presses, for a component that is added to it.
Part ActionPad(const Pad& pad);
/// One that holds the named button of its own name.
Part ButtonPad(const Pad& pad);
/// One that sets an axis while it is held. `axis` must be bound before this is built.
Part AxisPad(const Pad& pad, const engine::Ref<game::ControlButtonManager>& axis, float value);
/// One that is clicked: give it `OnClick`.
Part ClickPad(const Pad& pad);
/// One that tells of its press and of its release.
Part HeldPad(const Pad& pad, const engine::Delegate<>& pressed, const engine::Delegate<>& released);
/// Lets keys press any button.
Part OnKeys(const Part& button, engine::Keys keys);
/// Holds the pads of one panel.
Part PadCluster(Parts pads);

/// What a stick feeds, and the keys that stand in for it.
struct StickAxis {
    std::string name;
    keys::Action negative;
    keys::Action positive;
};

/// The left part of the screen, in which a `Joystick` floats. Without a vertical axis it only steers.
Part Stick(const StickAxis& horizontal, const std::optional<StickAxis>& vertical);
/// The rest of the screen, where a component that is added to it turns the camera. The mouse does so too.
Part LookArea();
/// Makes `area` a joypad for looking around. Its knob and ring are unseen.
Part LookJoyPad(const Part& area, bool startsEnabled);

}  // namespace content::screens
