/*
 * Moves particles and draws each as a quad. Begin opens a round; then, in each late frame, Age
 * moves and removes the living particles, Emit adds new ones, and the bounds are gathered anew,
 * until the round is over and the last particle is gone. Positions and velocities are kept in the
 * frame that Space gives, the world's or the emitter's, so whoever reads them must go through it.
 * Submit leaves this state as it is and finds each look from the particle's age.
 */
#include "engine/render/particles.h"

#include <algorithm>

#include "engine/render/internal/draw_list.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// A longer move in one frame is a jump to another place, and leaves no particles on the way.
constexpr float kLongestStride = 10.f;
/// A particle fades as the camera comes within this many of its own sizes: it would blind, and cost much to fill.
constexpr float kNearFadeStart = 1.5f;
constexpr float kNearFadeEnd = 0.6f;
/// A particle stands for a ball, and is drawn this share of its size nearer, so that the ground cuts less off it.
constexpr float kBulge = 0.3f;
/// Metres by which each layer is sorted as nearer.
constexpr float kLayerGap = 0.01f;

PerRun<RandomStream> chance;

float Pick(Between range) {
    return chance->Range(range.min, range.max);
}

/// Evenly spread over the band of a sphere that lies at these angles from +z.
Vec3 PickDirection(Between spread) {
    // The cosine is drawn evenly and not the angle, because a sphere's area grows evenly along its
    // axis; even angles would crowd around the pole. A spread of {0, 60} gives 0.5..1.
    const float along = chance->Range(std::cos(Radians(spread.min)), std::cos(Radians(spread.max)));
    const float aside = std::sqrt(std::max(0.f, 1.f - Square(along)));
    const float around = chance->Range(0.f, 2.f * kPi);
    return {aside * std::cos(around), aside * std::sin(around), along};
}

ParticleKey LookAtAge(const std::vector<ParticleKey>& keys, float age) {
    if (keys.empty()) return {};
    const auto next = std::ranges::find_if(keys, [&](const ParticleKey& key) { return key.age > age; });
    // Ages outside the keys take the nearest key, and these returns also keep both iterators valid
    // below. With keys at 0.2 and 0.6, an age of 0.3 blends a quarter of the way.
    if (next == keys.begin()) return keys.front();
    if (next == keys.end()) return keys.back();
    const ParticleKey& last = *std::prev(next);
    const float t = InverseLerp(last.age, next->age, age);
    return {age, Lerp(last.color, next->color, t), Lerp(last.size, next->size, t), Lerp(last.glow, next->glow, t)};
}

/// From a quad's centre to the middles of its right and top edges.
struct HalfAxes {
    Vec3 right;
    Vec3 up;

    HalfAxes Turned(float degrees, float scale) const {
        const float cosine = std::cos(Radians(degrees)) * scale;
        const float sine = std::sin(Radians(degrees)) * scale;
        return {right * cosine + up * sine, up * cosine - right * sine};
    }
};

void ForEachEmitter(Object& root, auto action) {
    root.VisitTree(Search::ActiveOnly, [&](Object& object) { object.ForEach<ParticleEmitter>(action); });
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle particleStyle, Asset<Material> material)
    : style(std::move(particleStyle)) {
    SetMaterial(std::move(material));
}

void ParticleEmitter::Play() {
    ForEachEmitter(Self(), [](ParticleEmitter& emitter) {
        // A loop that is going is left alone. A single round starts over, and its living particles
        // stay.
        if (!emitter.playing || !emitter.style.loops) emitter.Begin();
    });
}

void ParticleEmitter::Stop() {
    ForEachEmitter(Self(), [](ParticleEmitter& emitter) { emitter.playing = false; });
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    if (playsOnEnable) Begin();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    playing = false;
    particles.clear();
}

void ParticleEmitter::Begin() {
    playing = true;
    burstIsDue = true;
    // Negative time is the delay, in which Emit gives off nothing. The last position is forgotten
    // so that travel from before the round does not count for `perMetre`.
    clock = -style.delay;
    owed = 0.f;
    lastPosition.reset();
}

void ParticleEmitter::OnLateFrame() {
    if (!playing && particles.empty()) return;
    const float seconds = time::Delta();
    // Ageing comes before emitting, because new particles already start with their share of this
    // frame's movement.
    Age(seconds);
    if (playing) Emit(seconds);

    float growth = 1.f;
    for (const ParticleKey& key : style.keys) growth = std::max(growth, key.size);
    reach = {};
    for (const Particle& particle : particles) reach.Include(particle.position);
    reach = reach.Grown(style.size.max * growth + style.speed.max * style.stretch);
}

void ParticleEmitter::Age(float seconds) {
    // The acceleration is given in the world, so for attached particles it is turned into the
    // emitter's frame.
    const Vec3 push = Inverse(Space().rotation) * style.acceleration * seconds;
    // The exponential takes the same share of speed in one step of 0.02 s as in two of 0.01 s.
    const float kept = std::exp(-style.drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept + push;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += particle.ageing * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1.f; });
}

void ParticleEmitter::Emit(float seconds) {
    const Vec3 here = Self().Position();
    // The position is stored during the delay too, so the first frame that emits counts only its
    // own travel.
    Vec3 before = std::exchange(lastPosition, here).value_or(here);
    if (Distance(before, here) > kLongestStride) before = here;
    clock += seconds;
    if (clock < 0.f) return;

    // With `emits` off the burst is still used up, and does not come later when it is switched on.
    if (std::exchange(burstIsDue, false) && emits) {
        for (int i = 0; i < style.burst; ++i) AddParticle(here, 0.f);
    }
    if (emits) owed += std::max(0.f, style.rate * seconds + style.perMetre * Distance(before, here));
    // Spread over the frame's time and travel, so that a fast emitter leaves a line and not clumps.
    const int count = std::min(FloorToInt(owed), kMostParticles);
    // At 50 a second, a frame of 0.016 s owes 0.8: the first frame gives none, the second gives
    // one and keeps 0.6. Whole particles above the cap are dropped, not saved up.
    owed -= std::floor(owed);
    for (int i = 1; i <= count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count);
        AddParticle(Lerp(before, here, share), (1.f - share) * seconds);
    }

    if (clock < style.duration) return;
    // A loop goes on with a new burst but without the delay. Otherwise the round ends, and the
    // living particles run out by themselves.
    playing = burstIsDue = style.loops;
    clock = 0.f;
}

void ParticleEmitter::AddParticle(Vec3 birthplace, float secondsAgo) {
    if (ParticleCount() >= kMostParticles) return;
    // Attached particles are born around the origin of the emitter's frame, so the birthplace
    // plays no part. Others take on the emitter's rotation at birth and keep it.
    const Pose origin = style.attached ? Pose{} : Pose{birthplace, Self().Rotation()};
    const Quat aim = origin.rotation * LookRotation(style.aim);
    const Vec3 velocity = aim * PickDirection(style.spread) * Pick(style.speed);
    const Vec3 offset = style.onDisc ? aim * Vec3{chance->InCircle(), 0.f} : chance->InSphere();
    // A life of 2 s gives an ageing of 0.5 a second; the tolerance prevents a division by zero.
    particles.push_back({
        .position = origin.position + offset * style.radius + velocity * secondsAgo,
        .velocity = velocity,
        .axis = aim * kForward,
        .ageing = 1.f / std::max(Pick(style.life), kVectorTolerance),
        .size = Pick(style.size),
        .angle = style.spin.max > 0.f ? chance->Range(0.f, 360.f) : 0.f,
        .spin = Pick(style.spin) * (chance->Chance(0.5f) ? 1.f : -1.f),
        .shade = 1.f - chance->Value() * style.shadeVariation,
    });
}

Pose ParticleEmitter::Space() const {
    return style.attached ? Pose{Self().Position(), Self().Rotation()} : Pose{};
}

Bounds ParticleEmitter::WorldBounds() const {
    return particles.empty() ? Bounds{} : reach.Placed(Space());
}

void ParticleEmitter::Submit(detail::DrawList& list) {
    const detail::View& view = list.SeenFrom();
    const Pose space = Space();
    // Sorted by the emitter and not by its ever-changing bounds, so that the layers of an effect never swap.
    list.BeginQuads(MaterialOfSlot(0), Self().Position()).distance -= static_cast<float>(style.layer) * kLayerGap;
    for (const Particle& particle : particles) {
        const ParticleKey look = LookAtAge(style.keys, particle.age);
        Vec3 center = space.Apply(particle.position);
        const float size = particle.size * look.size;
        float alpha = look.color.a;

        HalfAxes half;
        if (style.facing == Facing::Motion) {
            const Vec3 velocity = space.rotation * particle.velocity;
            // Age over ageing is the seconds lived, such as 0.1 / 0.5 = 0.2, which keeps a young
            // particle's tail from being longer than its flight.
            const Vec3 tail = velocity * std::min(style.stretch, particle.age / particle.ageing);
            half = {view.Across(center, velocity) * size / 2.f, (Normalized(velocity) * size + tail) / 2.f};
            // Moving back by half the tail leaves the front edge half a size ahead of the
            // particle.
            center -= tail / 2.f;
        } else if (style.facing == Facing::Aim) {
            const Quat turn = LookRotation(space.rotation * particle.axis);
            half = HalfAxes{turn * kRight, turn * kUp}.Turned(particle.angle, size / 2.f);
        } else {
            half = HalfAxes{view.right, view.up}.Turned(particle.angle, size / 2.f);
            // At size 2, the alpha is full at 3 m from the eye and reaches 0 at 1.2 m, where the
            // quad is skipped.
            alpha *= InverseLerp(kNearFadeEnd * size, kNearFadeStart * size, Distance(center, view.eye));
        }
        if (alpha <= 0.f) continue;
        if (style.facing != Facing::Aim) center += Normalized(view.eye - center) * size * kBulge;
        list.AddQuad(center, half.right, half.up, style.picture,
                     Pack(look.color.Shaded(particle.shade).WithAlpha(alpha)), look.glow);
    }
}

}  // namespace engine
