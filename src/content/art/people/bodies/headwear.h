#pragma once

#include "content/art/kit/model.h"

// Hair, hats and what else is worn on the head, in its place in the bind pose.
namespace content::people {

Model ShortHair(engine::Color hair);
Model Quiff(engine::Color hair);
Model Curls(engine::Color hair);
/// Down to `hem`: 1.6 is the jaw, 1.45 the shoulders.
Model LongHair(engine::Color hair, float hem);
Model Ponytail(engine::Color hair);
Model Bun(engine::Color hair);
Model Mohawk(engine::Color hair);
/// Only at the sides and the back: for the bald, and under a hat.
Model Fringe(engine::Color hair);
Model Beard(engine::Color hair);
Model Moustache(engine::Color hair);

Model Cap(engine::Color crown, engine::Color peak);
Model PeakedCap(engine::Color crown, engine::Color badge);
Model BrimmedHat(engine::Color felt, engine::Color band, float brimRadius);
Model Beanie(engine::Color wool);
Model Beret(engine::Color felt);
Model Helmet(engine::Color shell);
Model Headband(engine::Color cloth);
/// Covers the nose and the mouth.
Model Bandana(engine::Color cloth);
Model Sunglasses();
/// An iron mask with horns and burning eyes.
Model HornedMask(engine::Color iron, engine::Color eyes);

}  // namespace content::people
