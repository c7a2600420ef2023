/*
 * Changes values over time through a list of tweens that `AdvanceTweens` walks. Starting a tween
 * only queues it; a start value that comes from an object is read on the first advance after the
 * delay. A tween that finishes, is replaced or is stopped has its `target` emptied, and is erased
 * only after the walk, so callbacks may start and stop tweens during it.
 */
#include "engine/scene/tween.h"

#include <list>

#include "engine/base/per_run.h"
#include "engine/scene/hook_calls.h"
#include "engine/scene/internal/clock.h"
#include "engine/scene/internal/tweens.h"

namespace engine {
namespace {

/// Writes the value for an eased share of the way, which can lie a little outside 0..1.
using Writer = std::function<void(float)>;

struct Tween {
    Ref<Referable> target;  // empty once the tween has ended
    Ref<Object> object;
    Symbol property;
    tween::Options options;
    std::function<Writer()> begin;
    Writer write;
    double elapsed = 0.0;
};

PerRun<std::list<Tween>> tweens;  // a list, because the callback of one tween may start another

void Start(Referable& target, Object& object, Symbol property, tween::Options options, std::function<Writer()> begin) {
    for (Tween& earlier : *tweens) {
        // The newer tween of a property wins; the older one ends where it is, without its
        // `onDone`.
        if (earlier.target == target && earlier.property == property) earlier.target = nullptr;
    }
    tweens->push_back({target, object, property, std::move(options), std::move(begin)});
}

void StartVector(Object& object, Symbol property, Vec3 (Object::*read)() const, Object& (Object::*write)(Vec3), Vec3 to,
                 tween::Options options) {
    // The raw reference is used only while `target` is not empty, which `AdvanceTweens` checks
    // before each advance.
    Start(object, object, property, std::move(options), [&object, read, write, to]() -> Writer {
        return [&object, write, from = (object.*read)(), to](float t) { (object.*write)(glm::mix(from, to, t)); };
    });
}

void Advance(Tween& tween) {
    tween.elapsed += time::Delta();
    const double running = tween.elapsed - tween.options.delay;
    if (running < 0.0) return;
    if (!tween.write) tween.write = tween.begin();

    // With a delay of 0.5 and a length of 2, an elapsed 1.5 is 1.0 of running time, a share of 0.5
    // before easing. A tween of 0 seconds is done at once, so nothing is divided by 0.
    const bool isDone = running + detail::Clock::kTolerance >= tween.options.seconds;
    // Emptied first, so that the tween has ended even if the last write or `onDone` throws.
    if (isDone) tween.target = nullptr;
    tween.write(isDone ? 1.f : Eased(tween.options.ease, static_cast<float>(running / tween.options.seconds)));
    if (isDone) tween.options.onDone();
}

}  // namespace

void detail::AdvanceTweens() {
    if (time::Delta() > 0.f) {
        auto tween = tweens->begin();
        // The count is fixed beforehand, so tweens that a callback starts join the end and wait
        // for the next pass.
        for (std::size_t remaining = tweens->size(); remaining > 0; --remaining, ++tween) {
            if (tween->target) Guarded(*tween->object, [&] { Advance(*tween); });
        }
    }
    tweens->remove_if([](const Tween& tween) { return !tween.target; });
}

namespace tween {

void Move(Object& object, Vec3 worldPosition, Options options) {
    StartVector(object, "position", &Object::Position, &Object::SetPosition, worldPosition, std::move(options));
}

void Scale(Object& object, Vec3 localScale, Options options) {
    StartVector(object, "scale", &Object::LocalScale, &Object::SetLocalScale, localScale, std::move(options));
}

void Rotate(Object& object, Quat worldRotation, Options options) {
    Start(object, object, "rotation", std::move(options), [&object, to = worldRotation]() -> Writer {
        // `glm::slerp` takes the shorter way round: from 0 to 270 degrees it turns back by 90.
        return [&object, from = object.Rotation(), to](float t) { object.SetRotation(glm::slerp(from, to, t)); };
    });
}

void Value(Component& target, Symbol property, float from, float to, std::function<void(float)> write,
           Options options) {
    // The component is the target, so tweens of the same property on two components do not replace
    // each other, and `StopAll` on the object leaves them running.
    Start(target, target.Self(), property, std::move(options), [write = std::move(write), from, to]() -> Writer {
        return [write, from, to](float t) { write(glm::mix(from, to, t)); };
    });
}

void StopAll(Referable& target) {
    for (Tween& tween : *tweens) {
        if (tween.target == target) tween.target = nullptr;
    }
}

}  // namespace tween
}  // namespace engine
