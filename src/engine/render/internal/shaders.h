#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/math/vector.h"

namespace engine::detail {

enum class Shader : std::uint8_t { Lit, Unlit, Water, Depth, Projected, Sky, Skyline, EdgeFilter, Overlay };

/// What a variant of a shader can do. Each costs time on every pixel, so a draw asks only for what it needs.
enum Feature : std::uint32_t {
    kTextured = 1 << 0,
    kPaged = 1 << 1,
    kCutout = 1 << 2,
    kBlended = 1 << 3,  ///< by the alphas of the vertices and the texture
    kGlossy = 1 << 4,
    kShadowed = 1 << 5,
    kSofterShadows = 1 << 6,
    kPointLights = 1 << 7,
};

enum VertexInput : unsigned { kPositionInput, kNormalInput, kUvInput, kColorInput, kFinishInput, kPlacementInput };
/// An instance's placement is the upper rows of its matrix.
inline constexpr unsigned kPlacementRows = 3;

enum TextureUnit : int { kPictureUnit, kShadowUnit };

inline constexpr std::size_t kMostLights = 3;

/// The uniform block `View`, member for member. Light is linear; all other colours are as shown.
struct ViewUniforms {
    Mat4 viewProjection;
    Mat4 toNearShadow;  // to -1..1 across the near map, and 0..1 in depth
    Vec4 nearShadowUv;  // from there to the atlas: scale, offset
    Vec4 farShadowUv;
    Vec4 shadowSizes;  // a texel in u and v; the last u of the far map; a near texel in metres
    Vec4 eye;          // w: seconds
    Vec4 forward;
    Vec4 toSun;
    Vec4 sunLight;
    Vec4 fillAbove;
    Vec4 fillBelow;
    Vec4 horizon;
    Vec4 skyLow;
    Vec4 skyHigh;
    Vec4 fogRamp;                               // fog = depth * x + y; z: the sky's; w: 1 / its end
    std::array<Vec4, kMostLights> lightPlaces;  // w: 1 / range²
    std::array<Vec4, kMostLights> lightColors;
};

/// The uniform `values`, which each shader reads in its own way.
using DrawUniforms = std::array<Vec4, 5>;

std::string VertexSource(Shader shader, std::uint32_t features);
std::string FragmentSource(Shader shader, std::uint32_t features);

}  // namespace engine::detail
