#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/base/per_run.h"
#include "engine/math/easing.h"
#include "engine/scene/component.h"

namespace engine {

/// A value at a time of a clip, in seconds, and the curve along which it is reached from the key before.
template <class Value>
struct Keyframe {
    float time = 0.f;
    Value value{};
    Ease ease = Ease::InOutSine;
};

/// The value of `keys`, which are in order of time, blended by `mix(from, to, t)`. The ends are held.
template <class Value, class MixFunction>
Value ValueAt(const std::vector<Keyframe<Value>>& keys, float time, MixFunction mix) {
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe<Value>& from = keys[i - 1];
        const Keyframe<Value>& to = keys[i];
        if (time < to.time) return mix(from.value, to.value, Eased(to.ease, InverseLerp(from.time, to.time, time)));
    }
    return keys.back().value;
}

/// A number that clips can drive. While no playing clip drives it, it is left alone.
///
///     const Property opacity{"opacity", [](Object& panel, float value) { panel.Get<Group>()->SetOpacity(value); }};
struct Property {
    /// With the path, what tells one property from another when clips are blended.
    std::string name;
    std::function<void(Object& target, float value)> set;
    /// From the animated object down to the target; empty for the object itself.
    std::string path;
};

namespace detail {
struct ClipData;
}

/// A piece of animation: postures, driven properties, events and root motion. It is cheap to copy and never changes;
/// the methods that add to it return a new clip. A "phase" is a time in lengths of the clip: 0 at its start, 1 at its
/// end.
///
///     Clip::Sampled("Walk", skeleton, 1.1f, WalkPosture).Looping().Moving(kForward * 1.6f).Event(0.5f, "Step")
///     Clip{"Fade", 0.3f}.Drive(opacity, {{0.f, 1.f}, {0.3f, 0.f}})
class Clip {
public:
    /// One that only takes time. Throws unless `seconds` is above 0.
    explicit Clip(Symbol name = {}, float seconds = 1.f);
    /// As long as the time of the last key.
    static Clip Keyed(Symbol name, Asset<const Skeleton> skeleton, const std::vector<Keyframe<Posture>>& keys);
    /// Calls `postureAt` now, for phases from 0 to 1.
    static Clip Sampled(Symbol name, Asset<const Skeleton> skeleton, float seconds,
                        const std::function<Posture(float phase)>& postureAt);

    /// Otherwise it holds its last moment.
    [[nodiscard]] Clip Looping(bool loops = true) const;
    /// Root motion: a steady velocity in the animated object's own space, and a steady turn to the right.
    [[nodiscard]] Clip Moving(Vec3 velocity, float degreesPerSecond = 0.f) const;
    /// Sends `message` to the animated object each time that the clip passes `phase`.
    [[nodiscard]] Clip Event(float phase, Symbol message, MessageArgument argument = {}) const;
    [[nodiscard]] Clip Drive(Property property, std::vector<Keyframe<float>> keys) const;
    [[nodiscard]] Clip Hold(Property property, float value) const { return Drive(std::move(property), {{0.f, value}}); }

    Symbol Name() const;
    float Seconds() const;
    bool Loops() const;
    /// Throws for a clip without postures.
    Posture PostureAt(float phase) const;

    const detail::ClipData& Data() const { return *data; }
    bool operator==(const Clip&) const = default;

private:
    template <class Change>
    Clip Changed(Change change) const;

    std::shared_ptr<const detail::ClipData> data;
};

}  // namespace engine
