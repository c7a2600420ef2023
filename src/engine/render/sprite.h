#pragma once

#include "engine/base/per_run.h"
#include "engine/math/geometry.h"

namespace engine {

class Texture;

/// A picture that is a part of a texture. It is cheap to copy, and empty without a texture.
struct Sprite {
    Asset<Texture> texture;
    Rect uv{{0.f, 0.f}, {1.f, 1.f}};
    /// How large it is meant to be shown, in pixels.
    Vec2 size;

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
