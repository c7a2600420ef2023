#pragma once

#include <array>
#include <span>

#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace KavoGame::Character::Input::Mobile {

/// `Start` and `End` last one frame each.
enum class TouchStatus { Invalid, Start, Stationary, Moving, End };

/// Follows the finger of one id. Positions are pixels from the bottom left.
class SimTouch {
public:
    enum class MouseStatus { StartDown, Down, Up, None };

    static constexpr engine::Key SimulationKey = engine::Key::LeftAlt;

    explicit SimTouch(int fingerId) : FingerId(fingerId) {}

    void ScanInput();
    /// Takes the left mouse button for the finger instead. A second finger joins while `SimulationKey` is held, and
    /// stays where it came down.
    void UpdateTouchSim();

    bool IsValid() const { return Status != TouchStatus::Invalid; }
    bool IsDown() const { return Status == TouchStatus::Stationary || Status == TouchStatus::Moving; }

    int FingerId;
    engine::Vec2 Position;
    engine::Vec2 StartPosition;
    TouchStatus Status = TouchStatus::Invalid;
    int TapCount = 0;
    float DeltaTime = 0.f;
    /// Since it last counted as moving.
    engine::Vec2 DeltaPosition;
    float TapTimeWindow = 0.3f;
    float PressTime = 0.f;
    float MoveThreshold = 0.5f;  // pixels

private:
    void Begin(engine::Vec2 position);
    void Hold(engine::Vec2 position);
    void Vanish();

    engine::Vec2 lastPosition;
    float tapTimeout = 0.f;
    MouseStatus lastMouseStatus = MouseStatus::None;
};

/// The first two fingers on the screen. A third is never seen.
class TouchProcessor {
public:
    void ScanInput();

    int GetActiveTouchCount() const;
    int GetTouchCount() const { return static_cast<int>(touches.size()); }
    const SimTouch& GetTouch(int index) const { return touches.at(static_cast<std::size_t>(index)); }
    std::span<const SimTouch> GetTouches() const { return touches; }

private:
    std::array<SimTouch, 2> touches{SimTouch{0}, SimTouch{1}};
};

}  // namespace KavoGame::Character::Input::Mobile
