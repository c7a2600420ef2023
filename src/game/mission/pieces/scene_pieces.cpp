/*
 * Small parts of the mission scene: some act once, on a call or at the start, and others follow
 * the hero, their owner or a route frame by frame.
 */
#include "game/mission/pieces/scene_pieces.h"

#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/spawning/kavo_manager.h"

namespace game {

using namespace engine;

void BreakBoxScript::Break() {
    constexpr float kForce = 150.f;  // N
    constexpr float kRadius = 30.f;  // metres
    const Vec3 center = Self().Position();
    for (const Ref<Body> piece : Spawn(breakedBox, center, Self().Rotation()).GetAllInChildren<Body>()) {
        piece->AddExplosionForce(kForce, center, kRadius);
    }
    Destroy(Self());
}

void MotorSkin::OnStart() {
    // The enum's value is the index, so its order must match the table's: Brisa reads entry 1.
    const auto& skins = KavoManager::instance->textureMotor.at(static_cast<std::size_t>(typeMotor)).skins;
    // Picked once, outside the loop, so that all the meshes of one motorbike match.
    const Asset<Texture>& skin = Random().Pick(skins);
    for (const Ref<Renderer> mesh : meshes) mesh->OwnMaterial().texture = skin;
}

void MiniMap::OnFrame() {
    Self().SetPosition(WithY(PlayerController::instance->position, orgY));
}

void MapMarker::SetActive(bool value) {
    active = value;
    // Switched on while the component is disabled, the icon stays hidden until OnEnable reads the
    // kept flag.
    icon->SetActive(active && IsRunning());
}

void MapMarker::OnLateFrame() {
    icon->SetRotation(LookRotation(kDown, Flat(Self().Forward())));  // flat on the map, even if its owner tumbles
}

void PathMover::OnFrame() {
    // An empty route must stop here, before `waypoints[next]` and the remainder by its size.
    if (paused || waypoints.empty()) return;
    const Vec3 from = Self().Position();
    const Vec3 goal = waypoints[next];
    Self().SetPosition(MoveTowards(from, goal, speed * time::Delta()));
    if (Near(Self().Position(), goal)) {
        // After the last waypoint comes the first: with three, 2 leads to 0. The arriving frame
        // doesn't turn, as `goal - from` may then be zero and give no direction.
        next = (next + 1) % waypoints.size();
    } else {
        Self().SetRotation(RotateTowards(Self().Rotation(), LookRotation(goal - from), turnSpeed * time::Delta()));
    }
}

}  // namespace game
