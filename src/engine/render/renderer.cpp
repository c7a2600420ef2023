/*
 * Lists the renderers that are running and resolves their material slots, where a missing or null
 * entry reads as plain white.
 */
#include "engine/render/renderer.h"

namespace engine {
namespace {

PerRun<Registry<Renderer>> renderers;
const Material kPlainWhite;

}  // namespace

std::span<Renderer* const> Renderer::Running() {
    return renderers->Items();
}

void Renderer::SetMaterial(Asset<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

Material& Renderer::OwnMaterial() {
    // A null slot has a use count of 0, so it too gets a material of its own, copied from the
    // plain white.
    if (materials.empty() || materials.front().use_count() != 1) SetMaterial(MakeMaterial(MaterialOfSlot(0)));
    return *materials.front();
}

const Material& Renderer::MaterialOfSlot(std::size_t slot) const {
    return slot < materials.size() && materials[slot] ? *materials[slot] : kPlainWhite;
}

void Renderer::OnEnable() {
    renderers->Add(*this);
}

void Renderer::OnDisable() {
    renderers->Remove(*this);
}

}  // namespace engine
