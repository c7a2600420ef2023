#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Renderer;
}

namespace game {

/// A box that flies apart when the scene says so.
class BreakBoxScript final : public engine::Component {
public:
    void Break();

    /// The box in pieces, each with a body.
    engine::Template breakedBox;
};

/// Removes its object some time after it has appeared.
class Lifetime final : public engine::Component {
public:
    float seconds = 0.f;

private:
    void OnStart() override { Destroy(Self(), seconds); }
};

enum class TypeMotor { Default, Brisa };

/// Paints a motorbike in one of the spawner's skins for its type.
class MotorSkin final : public engine::Component {
public:
    TypeMotor typeMotor = TypeMotor::Default;
    std::vector<engine::Ref<engine::Renderer>> meshes;

private:
    void OnStart() override;
};

/// Keeps the camera of the mission map above the hero.
class MiniMap final : public engine::Component {
    void OnCreate() override { orgY = Self().Position().y; }
    void OnFrame() override;

    float orgY = 0.f;
};

/// Shows its object on the mission map, while it is both enabled and active.
class MapMarker final : public engine::Component {
public:
    void SetActive(bool value);

    /// What the map's camera sees.
    engine::Ref<engine::Object> icon;

private:
    void OnLateFrame() override;
    void OnEnable() override { icon->SetActive(active); }
    void OnDisable() override { icon->SetActive(false); }

    bool active = true;
};

/// Moves its object round a closed route at an even pace, facing the way that it goes.
class PathMover final : public engine::Component {
public:
    void Pause() { paused = true; }
    void Resume() { paused = false; }

    /// In the world. It heads for the first.
    std::vector<engine::Vec3> waypoints;
    float speed = 1.f;        // m/s
    float turnSpeed = 180.f;  // degrees/s

private:
    void OnFrame() override;

    std::size_t next = 0;
    bool paused = false;
};

}  // namespace game
