#pragma once

#include "content/screens/kit/part.h"

namespace game {
class GameControl;
}

namespace content::screens {

/// The steering wheel, the pedals, the handbrake and the nitro, with `morePads` among them. The wheel feeds an axis of
/// that name.
Part CarControls(engine::Symbol steeringAxis, Parts morePads = {});
/// The two hidden buttons for getting in and out.
Part DoorButtons(game::GameControl& control);

}  // namespace content::screens
