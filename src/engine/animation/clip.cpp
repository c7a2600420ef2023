/*
 * Builds clips and reads them back. Clip data is shared and constant, so a method that adds to a
 * clip alters a copy and wraps it in a new clip. Keyed postures are sampled like any others into
 * evenly spaced frames, which are looked up by phase and blended. The playhead counts phases and
 * collects the events that a step passes, for its caller to send.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/animation/internal/clip_data.h"

namespace engine {
namespace {

constexpr float kFramesPerSecond = 60.f;

void Require(bool condition, Symbol clip, std::string_view complaint) {
    if (!condition) throw std::invalid_argument(fmt::format("The clip \"{}\" {}", clip.Text(), complaint));
}

// Equal times pass and make a jump. An empty list is refused because `ValueAt` reads the first and
// last key unasked.
template <class Value>
void RequireInOrder(const std::vector<Keyframe<Value>>& keys, Symbol clip) {
    Require(!keys.empty() && std::ranges::is_sorted(keys, {}, &Keyframe<Value>::time), clip,
            "needs keys in order of time");
}

void Append(detail::Frames& frames, const Posture& posture) {
    const std::size_t boneCount = posture.rotations.size();
    for (const Quat& rotation : posture.rotations) {
        // The same bone one frame ago, as `end()` moves with every push: with 3 bones, bone 1 of
        // the second frame finds 4 rotations stored and reads index 1. Negating a quaternion
        // leaves its rotation the same, but keeps the blend on the short way round.
        const Quat before = frames.rootPositions.empty() ? kNoRotation : *(frames.rotations.end() - boneCount);
        frames.rotations.push_back(rotation * Sign(glm::dot(before, rotation)));
    }
    // Comes last, because the loop above takes an empty `rootPositions` to mean the first frame.
    frames.rootPositions.push_back(posture.rootPosition);
}

}  // namespace

Clip::Clip(Symbol name, float seconds)
    : data(std::make_shared<detail::ClipData>(detail::ClipData{.name = name, .seconds = seconds})) {
    Require(seconds > 0.f && std::isfinite(seconds), name, "needs a length");
}

template <class Change>
Clip Clip::Changed(Change change) const {
    // Clips compare by which data they point to, so the result differs from its source even if
    // `change` altered nothing.
    auto changed = std::make_shared<detail::ClipData>(*data);
    change(*changed);
    Clip clip = *this;
    clip.data = std::move(changed);
    return clip;
}

Clip Clip::Keyed(Symbol name, Asset<const Skeleton> skeleton, const std::vector<Keyframe<Posture>>& keys) {
    RequireInOrder(keys, name);
    const float seconds = keys.back().time;
    return Sampled(name, std::move(skeleton), seconds,
                   [&](float phase) { return ValueAt(keys, phase * seconds, Mix); });
}

Clip Clip::Sampled(Symbol name, Asset<const Skeleton> skeleton, float seconds,
                   const std::function<Posture(float)>& postureAt) {
    const Clip blank{name, seconds};
    const auto frames = std::make_shared<detail::Frames>(detail::Frames{.skeleton = std::move(skeleton)});
    const int last = CeilToInt(seconds * kFramesPerSecond);
    for (int frame = 0; frame <= last; ++frame) {
        const Posture posture = postureAt(static_cast<float>(frame) / static_cast<float>(last));
        // Frames are found by multiplying with the bone count, so one posture of another size
        // would shift those after it.
        Require(std::ssize(posture.rotations) == frames->skeleton->Count(), name, "does not fit its skeleton");
        Require(IsFinite(posture.rootPosition) &&
                    std::ranges::all_of(posture.rotations, [](Quat q) { return IsFinite(q); }),
                name, "has a posture that is not finite");
        Append(*frames, posture);
    }
    return blank.Changed([&](detail::ClipData& clip) { clip.frames = frames; });
}

Clip Clip::Looping(bool loops) const {
    return Changed([&](detail::ClipData& clip) { clip.loops = loops; });
}

Clip Clip::Moving(Vec3 velocity, float degreesPerSecond) const {
    return Changed([&](detail::ClipData& clip) {
        clip.velocity = velocity;
        clip.turnRate = degreesPerSecond;
    });
}

Clip Clip::Event(float phase, Symbol message, MessageArgument argument) const {
    Require(phase >= 0.f && phase <= 1.f, Name(), "has an event outside it");
    return Changed([&](detail::ClipData& clip) {
        // Inserting after equals keeps events of one phase in the order they were added.
        const auto place = std::ranges::upper_bound(clip.events, phase, {}, &detail::ClipEvent::phase);
        clip.events.insert(place, {phase, message, std::move(argument)});
    });
}

Clip Clip::Drive(Property property, std::vector<Keyframe<float>> keys) const {
    RequireInOrder(keys, Name());
    const Symbol key{property.path + ':' + property.name};
    return Changed([&](detail::ClipData& clip) { clip.tracks.push_back({key, std::move(property), std::move(keys)}); });
}

Symbol Clip::Name() const {
    return data->name;
}

float Clip::Seconds() const {
    return data->seconds;
}

bool Clip::Loops() const {
    return data->loops;
}

Posture Clip::PostureAt(float phase) const {
    Require(data->frames != nullptr, Name(), "has no postures");
    const auto [rootPosition, before, after, t] = data->frames->At(detail::Playhead{phase}.Within(data->loops));
    Posture posture{rootPosition};
    for (int bone = 0; bone < data->frames->skeleton->Count(); ++bone) {
        posture.rotations.push_back(Lerp(before[bone], after[bone], t));
    }
    return posture;
}

namespace detail {

Frames::Between Frames::At(float phase) const {
    const std::size_t last = rootPositions.size() - 1;
    const float position = phase * static_cast<float>(last);
    // Leaves a frame to blend towards even at the end. With 5 frames, phase 0.9 is position 3.6,
    // so frame 3 with `t` 0.6; phase 1 is frame 3 with `t` 1.
    const std::size_t frame = std::min(static_cast<std::size_t>(position), last - 1);
    const float t = position - static_cast<float>(frame);
    const auto boneCount = static_cast<std::size_t>(skeleton->Count());
    const Quat* before = &rotations[frame * boneCount];
    return {Lerp(rootPositions[frame], rootPositions[frame + 1], t), before, before + boneCount, t};
}

void Playhead::Advance(float phases, bool loops, std::span<const ClipEvent> events,
                       std::vector<const ClipEvent*>& passed) {
    // Returns before `hasMoved` is set, so a step of no length does not use up the first move.
    if (phases == 0.f) return;
    const double from = Phase();  // rounded as its readers see it, so that whatever has ended has passed its events
    phase += phases;
    const double to = Phase();
    const bool includesStart = !std::exchange(hasMoved, true);
    if (events.empty()) return;

    const double firstCycle = loops ? std::floor(from) : 0.0;
    const double lastCycle = loops ? std::floor(to) : 0.0;
    for (double cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const ClipEvent& event : events) {
            const double at = cycle + event.phase;
            // A step excludes its start and includes its end, so an event on the border of two
            // steps is passed once. Looping from 0.9 to 2.1 passes an event at 0.5 once, at 1.5.
            // Going backwards matches nothing. The pointers lead into `events`, which must outlive
            // their use.
            if ((at > from || (includesStart && at == from)) && at <= to) passed.push_back(&event);
        }
    }
}

}  // namespace detail
}  // namespace engine
