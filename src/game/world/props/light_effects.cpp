/*
 * Two effects that check the scene anew each frame. PointDisco follows its sector: while that is
 * active, it moves its light towards a goal colour and draws a new goal on arrival.
 * UnderwaterEffect compares the water's height with the camera's, and rewrites the shared fog and
 * the camera's background when the answer changes. It notes the fog's normal colour in OnCreate,
 * before it tints the fog itself.
 */
#include "game/world/props/light_effects.h"

#include "engine/math/random.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/time.h"
#include "game/camera_input/camera_manager.h"
#include "game/core/quality/quality_manager.h"
#include "game/core/sector_manager.h"

using namespace engine;

namespace game {

void PointDisco::OnCreate() {
    pointLight = Self().Get<Light>();
}

void PointDisco::OnFrame() {
    const bool shines = KavoGame::GlobalComponent::SectorManager::Instance().IsInActiveSector(Self().Position());
    pointLight->SetEnabled(shines);
    Companion->SetActive(shines);
    if (!shines) return;

    const Color goal = Colors[index];
    const Color now = pointLight->color = Lerp(pointLight->color, goal, time::Delta() * Speed);
    // The lerp covers a share of what is left, so it slows down near the goal and may not meet it
    // exactly. A distance below 0.01 over the four channels counts as arrival.
    if (glm::length(Vec4{now.r - goal.r, now.g - goal.g, now.b - goal.b, now.a - goal.a}) < 0.01f) {
        index = static_cast<std::size_t>(Random().Range(0, static_cast<int>(Colors.size())));
    }
}

}  // namespace game

namespace KavoGame::GlobalComponent {

void UnderwaterEffect::OnCreate() {
    Instance = this;
    noramalColor = Atmosphere::Current().fog.color;
}

void UnderwaterEffect::OnStart() {
    gameCamera = Character::CameraManager::Instance().EngineCamera;
}

void UnderwaterEffect::OnFrame() {
    // With the surface at 5, a camera at 4.8 is under and one at 4.95 is not yet. Until SetDepth
    // is called the depth is minus infinity, so this stays false.
    const bool isUnder = depth >= gameCamera->Self().Position().y + 0.1f;
    if (std::exchange(effectEnabled, isUnder) == isUnder) return;

    Fog& fog = Atmosphere::Current().fog;
    if (isUnder) {
        if (!gameCamera) gameCamera = Character::CameraManager::Instance().EngineCamera;
        fog.end = FogStartDistance;
        fog.start = FogStartDistance * 0.25f;
        fog.color = FogColor;
        gameCamera->background = Background::Color;
        gameCamera->backgroundColor = FogColor;
    } else {
        fog.color = noramalColor;
        Quality::QualityManager::ChangeFog(false);
        if (gameCamera) gameCamera->background = Background::Sky;
    }
}

}  // namespace KavoGame::GlobalComponent
