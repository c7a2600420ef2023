#pragma once

#include "content/screens/kit/part.h"

// Readouts that the game sets through a `ui::Slider`, and that the player cannot work.
namespace content::screens {

/// A bar from 0 to `max`.
Part Gauge(std::string name, engine::Color color, float max = 1.f);
/// Shows as much of `lit`, from the left, as the value is of `max`, over `unlit`. Both must be `size` large.
Part Revealing(std::string name, const Part& unlit, const Part& lit, engine::Vec2 size, float max);
/// A bar with a `StatBar`, which flashes when its stat changes. Bind a `CharacterStatDisplay`.
Part StatGauge(std::string name, engine::Color color);

}  // namespace content::screens
