#pragma once

#include "content/screens/kit/kit.h"

namespace content::screens {

struct ControlPanels {
    engine::Object& root;
    engine::Object& onFoot;
    /// One on each vehicle's panel, for the scene to give an action.
    std::vector<engine::Ref<ui::Button>> getOutButtons;
};

/// The controls on foot and for a car, a motorbike, a bicycle and a tank, of which one set shows at a time. They cover
/// the whole canvas, so add them before the rest of the HUD.
ControlPanels AddControlPanels(engine::Object& canvas);

}  // namespace content::screens
