#pragma once

namespace engine::render {

/// The numbers are the ones that the game stores.
enum class Quality { Low = 6, Mid = 7, High = 8, Ultra = 9 };

/// High until it is set. It decides on shadows, smooth edges, and how far fine detail is kept.
Quality CurrentQuality();
/// A number beyond the presets counts as the nearest one.
void SetQuality(Quality quality);

}  // namespace engine::render
