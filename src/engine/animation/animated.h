#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

template <class>
class Registry;

namespace detail {
class Rig;
struct ClipEvent;
}  // namespace detail

namespace animation {
/// Runs every animator and clip player for this frame.
void Update();
}  // namespace animation

/// What an `Animator` and a `ClipPlayer` have in common: both pose the object's bones once a frame, after the frame
/// hooks and before the late ones.
class Animated : public Component {
public:
    static constexpr Order kOrder = Order::Engine;
    ~Animated() override;

    float Speed() const { return speed; }
    void SetSpeed(float factor);
    /// In real time it ignores the time scale, and so plays on in a pause.
    void SetRealTime(bool value) { isRealTime = value; }

protected:
    Animated();

    void OnEnable() override;
    void OnDisable() override;
    /// Sends the events that have been gathered, for as long as the object stays active.
    void SendEvents();

    std::unique_ptr<detail::Rig> rig;
    std::vector<const detail::ClipEvent*> events;

private:
    friend class Registry<Animated>;
    friend void animation::Update();

    /// `seconds` is this frame's time, multiplied by the speed.
    virtual void Animate(float seconds) = 0;

    float speed = 1.f;
    bool isRealTime = false;
    int registryIndex = 0;
};

}  // namespace engine
