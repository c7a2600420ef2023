/*
 * Each component acts on its own object or a referenced image, at its start, per frame or step, or
 * on a press. Only the skins share state: a list of dressed materials that SkinManager searches
 * and extends through Dressed.
 */
#include "game/mission/pieces/small_behaviours.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/render/atmosphere.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

Routine AutoDeactive::HideLater() {
    co_await Seconds(2.5f);
    Self().SetActive(false);
}

void AutoRotate::OnFrame() {
    constexpr std::array kAxes{kRight, kUp, kForward};
    // The enum's value indexes the array, so both must keep the order X, Y, Z.
    Self().Turn(AroundAxis(kAxes[static_cast<std::size_t>(axis)], speedRotate * time::Delta()));
}

void Rotate::OnFrame() {
    constexpr float kSpeed = 100.f;
    // The angle is added up here, not read back from the rotation, so the other two stay as
    // OnStart found them.
    angles.y += kSpeed * time::Delta();
    Self().SetRotation(Euler(angles));
}

void RotateZ::OnFrame() {
    Self().Turn(AroundAxis(kForward, speed * time::Delta()));
}

void SkyboxRotate::OnStep() {
    constexpr float kSpeed = 0.35f;
    // Set from the clock, not added up, so the length of a step doesn't matter: 100 s gives 35.
    Atmosphere::Current().sky.SetNumber("_Rotation", time::Now() * kSpeed);
}

namespace {

/// Those who wear the same texture over the same material share one, so that they are still drawn together. An entry
/// holds on to the bare material, whose address therefore stays its own.
struct Dressing {
    Asset<Material> bare;
    Asset<Texture> texture;
    Asset<Material> dressed;
};

PerRun<std::vector<Dressing>> dressings;

// Returns a copy, since a later entry may move the vector's elements. Without a bare material, the
// dressed one starts from a default.
Asset<Material> Dressed(const Asset<Material>& bare, const Asset<Texture>& texture) {
    for (const Dressing& it : *dressings) {
        if (it.bare == bare && it.texture == texture) return it.dressed;
    }
    Material dressed = bare ? *bare : Material{};
    dressed.texture = texture;
    return dressings->emplace_back(bare, texture, MakeMaterial(std::move(dressed))).dressed;
}

}  // namespace

void SkinManager::OnStart() {
    Renderer& skin = *Self().Get<SkinnedMeshRenderer>();
    skin.SetMaterial(Dressed(skin.FirstMaterial(), Random().Pick(textures)));
}

void AlphaButton::OnStart() {
    _mainImg->leastAlphaToHit = 0.2f;
}

void ButtonOnDown::OnPointerDown(const ui::Pointer&) {
    log::Info("OnButtonDown");
    OnDownEvents();
}

}  // namespace game
