#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/render/renderer.h"

namespace engine {

/// Each particle draws its own value from between the two.
struct Between {
    constexpr Between(float both = 0.f) : min(both), max(both) {}
    constexpr Between(float low, float high) : min(low), max(high) {}

    float min;
    float max;
};

/// How a particle looks at one age.
struct ParticleKey {
    float age = 0.f;  ///< in 0..1 of its life
    Color color = kWhite;
    float size = 1.f;  ///< times its own size
    /// At 0 it covers what is behind it, like smoke; at 1 it only adds light, like a spark.
    float glow = 0.f;
};

enum class Facing : std::uint8_t {
    Camera,
    /// Drawn out along its motion, with the top of its picture ahead.
    Motion,
    /// Square to the emitter's aim as that was at its birth: rings on the ground or on a wall.
    Aim,
};

/// What an emitter gives off. Lengths are metres whatever the object's scale.
struct ParticleStyle {
    int burst = 0;         ///< at the start of each round
    float rate = 0.f;      ///< a second
    float perMetre = 0.f;  ///< that the emitter moves
    float delay = 0.f;     ///< seconds before the first round
    float duration = 1.f;  ///< seconds of a round
    bool loops = false;

    /// They are born in a ball around the emitter, or on a disc that is square to its aim.
    float radius = 0.f;
    bool onDisc = false;
    /// In the emitter's space.
    Vec3 aim = kForward;
    /// Degrees between the aim and their way: {0, 180} is every way, {90, 90} a ring.
    Between spread;
    Between speed;
    Between life = 1.f;
    Between size = 1.f;
    /// Degrees a second, either way. Those that spin are born at any angle.
    Between spin;

    Vec3 acceleration;  ///< in the world: gravity, lift, wind
    float drag = 0.f;   ///< the rate, a second, at which speed is lost
    /// Whether they move with the emitter instead of being left behind.
    bool attached = false;

    Facing facing = Facing::Camera;
    /// For `Facing::Motion`: the seconds of travel that its tail reaches back.
    float stretch = 0.f;
    /// The part of the material's texture that they show.
    Rect picture{{0.f, 0.f}, {1.f, 1.f}};
    /// In rising order of age, and blended between.
    std::vector<ParticleKey> keys;
    /// Each is darker than the keys say by up to this share.
    float shadeVariation = 0.f;
    /// Of emitters in one place, a higher layer is drawn over a lower.
    int layer = 0;
};

/// Gives off particles, in game time. They go when it is switched off. Its material
/// should be unlit and blended; emitters that share one share draw calls.
class ParticleEmitter final : public Renderer {
public:
    static constexpr Order kOrder = Order::Late;  // after whatever moves it
    static constexpr int kMostParticles = 512;

    explicit ParticleEmitter(ParticleStyle particleStyle = {}, Asset<Material> material = nullptr);

    ParticleStyle style;
    bool playsOnEnable = true;
    /// Off, it plays on but gives off nothing.
    bool emits = true;

    /// These two also reach the emitters of all active objects below, so that they work on a whole effect. `Play`
    /// starts a new round, except on a loop that is going. `Stop` lets the living particles end by themselves.
    void Play();
    void Stop();

    /// Until its round is over or it is stopped.
    bool IsPlaying() const { return playing; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds WorldBounds() const override;

private:
    struct Particle {
        Vec3 position;  // like the other vectors: in the world, or from the emitter if they are attached
        Vec3 velocity;
        Vec3 axis;
        float age = 0.f;  // in 0..1
        float ageing = 0.f;
        float size = 0.f;
        float angle = 0.f;
        float spin = 0.f;
        float shade = 1.f;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Submit(detail::DrawList& list) override;

    void Begin();
    void Age(float seconds);
    void Emit(float seconds);
    void AddParticle(Vec3 birthplace, float secondsAgo);
    Pose Space() const;

    std::vector<Particle> particles;
    Bounds reach;  // of the particles, in their own space
    bool playing = false;
    bool burstIsDue = false;
    float clock = 0.f;  // seconds into the round; negative during the delay
    float owed = 0.f;   // the fraction of a particle that the rates have left over
    std::optional<Vec3> lastPosition;
};

}  // namespace engine
