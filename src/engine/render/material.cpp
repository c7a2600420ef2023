/*
 * Sets material fields by parameter name; the check comes first, since SetColor takes whatever is
 * not "_Emission" to mean the gloss colour.
 */
#include "engine/render/material.h"

#include "engine/render/internal/parameters.h"

namespace engine {

void Material::SetColor(Symbol parameter, Color value) {
    detail::RequireParameter(parameter, {"_Emission", "_SpecColor"});
    (parameter == "_Emission" ? emission : glossColor) = value;
}

void Material::SetTextureOffset(Symbol parameter, Vec2 offset) {
    detail::RequireParameter(parameter, {"_MainTex"});
    textureOffset = offset;
}

}  // namespace engine
