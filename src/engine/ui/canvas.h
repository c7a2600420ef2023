#pragma once

#include "engine/ui/box.h"

namespace engine {
class Camera;
}

namespace engine::ui {

/// The root of a tree of boxes; it must not lie inside another. It covers the screen and owns its object's pose. What
/// comes later in the tree is drawn on top, and is the first to take a press.
class Canvas final : public Component {
public:
    static constexpr Order kOrder = Order::Engine;

    /// The least that it measures, in points. A screen of another shape makes it wider or taller.
    Vec2 referenceSize{1280.f, 720.f};
    /// Higher is in front.
    int depth = 0;

    float PixelsPerPoint() const;

    /// Draws it `distance` metres in front of `camera`, so that nearer models cover it. Layout and presses stay the
    /// same. An empty camera puts it back on top of everything.
    void PlaceBefore(Ref<Camera> camera, float distance = 10.f);
    Ref<Camera> SpaceCamera() const { return spaceCamera; }
    float SpaceDistance() const { return spaceDistance; }

    /// Fits it to the screen and lays out what has changed. The engine calls it.
    void Settle();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> spaceCamera;
    float spaceDistance = 0.f;
};

/// Fades or shuts off everything at and below its object.
class Group final : public Component {
public:
    float opacity = 1.f;
    /// Off, the controls inside are disabled.
    bool interactive = true;
    /// Off, presses go through to what lies behind.
    bool blocksPointer = true;
};

/// Cuts everything at and below its object to the object's box, for the eye and for the pointer.
class Mask final : public Component {};

/// Makes a camera draw into the object's box, and only while it runs. The picture lies behind the whole interface.
class CameraView final : public Component {
public:
    Ref<Camera> camera;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
};

}  // namespace engine::ui
