#pragma once

#include "content/screens/kit/part.h"
#include "engine/animation/clip.h"

namespace content::screens {

// What clips can drive on a piece of a screen. `path` leads to it from the animated object.

/// Of its `ui::Group`.
engine::Property Opacity(std::string path = {});
engine::Property Scale(std::string path = {});
/// Of its `ui::Image`.
engine::Property Fill(std::string path = {});

/// Plays `clip` once, in game time, whenever the part is switched on.
Part Playing(const engine::Clip& clip, const Part& part);

/// A panel for a `MenuPanelManager`, which takes it by its animator: `MenuPanel(...).Bind(manager.FirstOpen)`. It
/// starts hidden. Opened, it fades in, also in a pause; switched to, it is there at once.
Part MenuPanel(const Part& panel);

}  // namespace content::screens
