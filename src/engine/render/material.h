#pragma once

#include <string>

#include "engine/base/per_run.h"
#include "engine/math/color.h"

namespace engine {

class Texture;

enum class Shading : std::uint8_t {
    Lit,    ///< by the sun, the sky and point lights
    Unlit,  ///< shows its colours as they are
    Water,  ///< a level surface with moving ripples that mirror the sky; it takes no texture
};

/// How a surface covers what is behind it.
enum class Blend : std::uint8_t {
    /// Fully, unless the material's own colour has an alpha below 1. The texture's alpha then says where the gloss is:
    /// 1 on the panes of a facade, 0 on its bricks.
    Opaque,
    /// Not at all where the alpha is below a half, and fully elsewhere: fences, leaves.
    Cutout,
    /// By the alphas of the material, the vertices and the texture.
    Alpha,
    /// It adds its light and hides nothing.
    Additive,
};

/// The look of a surface: its colour times the vertices' colours times the texture. Renderers share materials, so a
/// change shows on all of them; to change one alone, give it a copy: `MakeMaterial(*shared)`.
struct Material {
    std::string name;
    Shading shading = Shading::Lit;
    enum Blend blend = Blend::Opaque;  // "enum", or the function of animation/motion.h would hide it
    Color color = kWhite;
    Asset<Texture> texture;
    Vec2 textureScale{1.f, 1.f};
    Vec2 textureOffset;
    /// Light that is added whatever the lighting.
    Color emission = kBlack;
    /// Added to the gloss of the vertices.
    float gloss = 0.f;
    /// Tints what a glossy surface mirrors.
    Color glossColor = kWhite;
    bool twoSided = false;
    bool fogged = true;
    /// For marks that lie on another surface: it wins where the two are equally far.
    bool decal = false;
    /// A lower order is drawn first. Within one order, opaque surfaces go from near to far and see-through ones from
    /// far to near. Give opaque ground a high order: it hides nothing, and what hides it need not be shaded twice.
    int order = 0;

    bool IsSeeThrough() const { return blend == Blend::Alpha || blend == Blend::Additive || color.a < 1.f; }

    /// Parameters by name: the colours "_Emission" and "_SpecColor", and the texture "_MainTex". Others throw.
    void SetColor(Symbol parameter, Color value);
    void SetTextureOffset(Symbol parameter, Vec2 offset);
};

inline Asset<Material> MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace engine
