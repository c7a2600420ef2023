#pragma once

#include "engine/base/per_run.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace engine {
struct Material;
class Texture;
}  // namespace engine

namespace content::effects {

/// What a particle can look like. All are white, and lie in one texture.
enum class Shape { Puff, Glow, Flame, Flash, Star, Streak, Ring, Chip, Drop, Cross, Chevron, Bolt, Web, Count };

engine::Rect PictureOf(Shape shape);
/// The one material of all particles.
engine::Asset<engine::Material> ParticleMaterial();

/// Both tile along u: a white-hot core in a coloured sheath, and a twisted cord.
engine::Asset<engine::Texture> BeamTexture(engine::Color sheath);
engine::Asset<engine::Texture> CordTexture();
engine::Asset<engine::Texture> TreadTexture();
engine::Asset<engine::Texture> MarkerTexture();

}  // namespace content::effects
