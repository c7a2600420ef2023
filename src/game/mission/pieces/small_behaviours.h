#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace engine {
class Texture;
namespace ui {
class Image;
}
}  // namespace engine

// Components that each do one small thing to their object. Speeds are degrees a second of game time.
namespace game {

/// Hides it again 2.5 s after each showing.
class AutoDeactive final : public engine::Component {
    void OnEnable() override { Run(HideLater()); }

    engine::Routine HideLater();
};

/// Spins it about one of its own axes.
class AutoRotate final : public engine::Component {
public:
    enum class Axis { X, Y, Z };

    Axis axis = Axis::X;
    float speedRotate = 0.f;

private:
    void OnFrame() override;
};

/// Spins it about the vertical, and holds its other two angles.
class Rotate final : public engine::Component {
    void OnStart() override { angles = engine::EulerAngles(Self().Rotation()); }
    void OnFrame() override;

    engine::Vec3 angles;
};

class RotateZ final : public engine::Component {
public:
    float speed = 0.f;

private:
    void OnFrame() override;
};

/// Lets the clouds drift.
class SkyboxRotate final : public engine::Component {
    void OnStep() override;
};

/// Dresses its skinned mesh in one of the textures.
class SkinManager final : public engine::Component {
public:
    std::vector<engine::Asset<engine::Texture>> textures;

private:
    void OnStart() override;
};

/// Lets presses through the clear parts of an image.
class AlphaButton final : public engine::Component {
public:
    engine::Ref<engine::ui::Image> _mainImg;

private:
    void OnStart() override;
};

class ButtonOnDown final : public engine::Component, public engine::ui::PressHandler {
public:
    engine::Event<> OnDownEvents;

    void OnPointerDown(const engine::ui::Pointer&) override;
};

class ButtonOnUp final : public engine::Component, public engine::ui::PressHandler {
public:
    engine::Event<> OnUpEvents;

    void OnPointerUp(const engine::ui::Pointer&) override { OnUpEvents(); }
};

/// Whether gestures may begin over the interface. None of the game's gestures asks, so it only keeps the flag.
class UICompatibility final : public engine::Component {
public:
    void SetCompatibility(bool value) { compatible = value; }
    bool IsCompatible() const { return compatible; }

private:
    bool compatible = false;
};

class checkInstall final : public engine::Component {
public:
    /// The game cannot see other applications.
    static bool CheckInstallPackage(std::string_view /*packageName*/) { return false; }
};

/// Marks a group of authored settings, under an optional title, for whoever edits the scene; the game ignores it.
struct SeparatorAttribute {
    std::string title;
};

// Markers without behaviour.
class Ball final : public engine::Component {};
class ql_LevelManager final : public engine::Component {};

}  // namespace game
