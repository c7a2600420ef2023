#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/input/key.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/component.h"

// The game reads touch controls. A binding, added to such a control's object, lets keys or the mouse work it too:
//
//     stick.Add<AxisBinding>("Horizontal", Keys{Key::A, Key::Left}, Keys{Key::D, Key::Right});
//     jump.Add<ButtonBinding>("Jump", Keys{Key::Space});
namespace engine {

template <class T>
class Registry;

using Keys = std::vector<Key>;

/// A binding is live while a finger could press its object: on the screen, and neither faded out nor covered. The keys
/// of a live binding are consumed. Mouse buttons count only while the mouse is captured; a free mouse clicks instead.
class Binding : public Component {
public:
    static constexpr Order kOrder = Order::Engine;

    /// For the application, once a frame: settles whether the mouse is captured, then works the controls.
    static void UpdateAll();

protected:
    bool IsLive() const;
    /// Whether the binding is live and any of the keys is down, or went down in this frame. Consumes those that are.
    bool TakeHeld(std::span<const Key> keys) const;
    bool TakePressed(std::span<const Key> keys) const;

private:
    friend class Registry<Binding>;

    virtual void Apply() = 0;
    /// Ends whatever it holds down.
    virtual void LetGo() {}
    virtual bool WantsMouse() const { return false; }

    void OnEnable() final;
    void OnDisable() final;

    int registryIndex = 0;
};

/// Adds -1 or 1 to a virtual axis while a key is held. Keys that were held before it came alive count too.
class AxisBinding final : public Binding {
public:
    AxisBinding(std::string_view axisName, Keys negativeKeys, Keys positiveKeys)
        : axis(axisName), negative(std::move(negativeKeys)), positive(std::move(positiveKeys)) {}

private:
    void Apply() override;

    Symbol axis;
    Keys negative;
    Keys positive;
};

/// Adds `forwardValue`, or its negative, to a virtual axis for a moment after each turn of the wheel, like a brief
/// press of a key.
class WheelBinding final : public Binding {
public:
    explicit WheelBinding(std::string_view axisName, float forwardValue = 1.f)
        : axis(axisName), forward(forwardValue) {}

private:
    void Apply() override;
    void LetGo() override { secondsLeft = 0.f; }

    Symbol axis;
    float forward;
    float direction = 0.f;
    float secondsLeft = 0.f;
};

/// Holds a virtual button from the press of a key until its release.
class ButtonBinding final : public Binding {
public:
    ButtonBinding(std::string_view buttonName, Keys boundKeys) : name(buttonName), keys(std::move(boundKeys)) {}

private:
    void Apply() override;
    void LetGo() override { button.Release(); }

    Symbol name;
    Keys keys;
    VirtualButton button;
};

/// A key that acts as a finger on the object: pointer down on its press, pointer up and a click on its release.
class TapBinding final : public Binding {
public:
    explicit TapBinding(Keys boundKeys) : keys(std::move(boundKeys)) {}

private:
    void Apply() override;
    void LetGo() override;

    Keys keys;
    bool isDown = false;
};

/// Captures the mouse and adds its motion to two virtual axes. It leaves the mouse free while game time stands still,
/// and in a run with touch controls.
class LookBinding final : public Binding {
public:
    LookBinding(std::string_view horizontalAxis, std::string_view verticalAxis, float valuePerPoint)
        : horizontal(horizontalAxis), vertical(verticalAxis), scale(valuePerPoint) {}

private:
    void Apply() override;
    bool WantsMouse() const override;

    Symbol horizontal;
    Symbol vertical;
    float scale;
};

/// Keeps the mouse free while it runs: for a panel that wants a click, but neither covers nor pauses the game.
class CursorRequest final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
