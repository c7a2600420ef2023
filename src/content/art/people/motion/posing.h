#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "content/art/people/skeleton.h"
#include "engine/animation/clip.h"

// The words in which people are posed. Points are in the model's space, in metres. Angles are degrees: positive pitch
// leans forward, positive yaw turns right, positive roll leans left. What is called "out" means away from the body on
// either side.
//
//     const Stance jab = Guard().Pelvis(5, 45).Left(Reach{{0, 1.45f, 0.8f}}).Right(Plant{{0.2f, 0, -0.2f}, 45, 25});
//     Animate("Jab", {{0, Guard()}, {0.2f, jab, Ease::InQuad}, {0.5f, Guard()}});
namespace content::people {

/// An arm by its angles, relative to the chest. All zero, it hangs.
struct Swing {
    float forward = 0.f;
    float elbow = 0.f;
    float out = 0.f;
    /// Turns a bent forearm towards the body.
    float twistIn = 0.f;
};

/// An arm by where the middle of its hand is.
struct Reach {
    engine::Vec3 point;
    /// Where the elbow points; x is out.
    engine::Vec3 elbow{0.5f, -1.f, -0.4f};
    /// The pitch, yaw and roll of what the hand holds; see `kGrip`. Without it the wrist is straight.
    std::optional<engine::Vec3> held;
};

inline Reach Hold(engine::Vec3 point, engine::Vec3 angles, engine::Vec3 elbow = Reach{}.elbow) {
    return {point, elbow, angles};
}

/// A leg by its angles, relative to the pelvis. All zero, it hangs.
struct Bend {
    float forward = 0.f;
    float knee = 0.f;
    float out = 0.f;
    /// Points the toes down.
    float ankle = 0.f;
    float twistOut = 0.f;
};

/// A leg by where its foot is. Between two keys that both plant it, the foot is placed anew in each frame, and so stays
/// where it is however the hips move.
struct Plant {
    /// The point of the sole that is under the ankle while the foot is flat.
    engine::Vec3 point;
    float yaw = 0.f;
    /// Above 0 it lifts the heel and stands on the ball; below 0 it lifts the toes and stands on the heel.
    float roll = 0.f;
};

using Arm = std::variant<Swing, Reach>;
using Leg = std::variant<Bend, Plant>;

/// A whole pose. It starts as the bind pose, and each method returns a changed copy.
class Stance {
public:
    /// Moves the hips from where they are in the bind pose.
    Stance Hips(float x, float y, float z) const { return With(&Stance::hips, {x, y, z}); }
    /// Moves them further.
    Stance Shifted(engine::Vec3 offset) const { return With(&Stance::hips, hips + offset); }
    Stance Pelvis(float pitch, float yaw = 0.f, float roll = 0.f) const {
        return With(&Stance::pelvis, {pitch, yaw, roll});
    }
    /// Relative to the pelvis; the waist and the chest share it.
    Stance Torso(float pitch, float yaw = 0.f, float roll = 0.f) const {
        return With(&Stance::torso, {pitch, yaw, roll});
    }
    /// In the model's space, so the gaze holds while the body moves under it.
    Stance Head(float pitch, float yaw = 0.f, float roll = 0.f) const {
        return With(&Stance::head, {pitch, yaw, roll});
    }
    /// Turns all of it about the model's origin. Keys can be a half turn and more apart.
    Stance Spun(float yaw) const { return With(&Stance::spin, yaw); }

    /// The left arm lets go of what it supported.
    Stance Left(const Arm& arm) const { return With(&Stance::leftArm, arm).With(&Stance::support, {}); }
    Stance Right(const Arm& arm) const { return With(&Stance::rightArm, arm); }
    Stance Left(const Leg& leg) const { return With(&Stance::leftLeg, leg); }
    Stance Right(const Leg& leg) const { return With(&Stance::rightLeg, leg); }
    /// The right side as given, and its mirror image on the left.
    Stance Both(const Arm& right) const;
    Stance Both(const Leg& right) const;
    /// Keeps the left hand on a point of what the right hand holds, in that thing's own space.
    Stance Supporting(engine::Vec3 point) const { return With(&Stance::support, point); }

    engine::Posture Solve() const;

private:
    friend engine::Clip Animate(engine::Symbol, const std::vector<engine::Keyframe<Stance>>&);

    template <class Value>
    Stance With(Value Stance::*member, const std::type_identity_t<Value>& value) const {
        Stance changed = *this;
        changed.*member = value;
        return changed;
    }
    engine::Posture SolveUnspun() const;
    void Pin(engine::Posture& posture, const Stance& next, float t) const;

    engine::Vec3 hips;
    engine::Vec3 pelvis;
    engine::Vec3 torso;
    engine::Vec3 head;
    float spin = 0.f;
    Arm leftArm;
    Arm rightArm;
    Leg leftLeg;
    Leg rightLeg;
    std::optional<engine::Vec3> support;
};

/// A clip through key stances, as long as the time of the last.
engine::Clip Animate(engine::Symbol name, const std::vector<engine::Keyframe<Stance>>& keys);
/// A looping clip from the stance at each phase.
engine::Clip Cycle(engine::Symbol name, float seconds, const std::function<Stance(float phase)>& stanceAt);
/// The postures of `clip`, left for right, without its events or root motion.
engine::Clip Mirrored(engine::Symbol name, const engine::Clip& clip);

/// A sine that goes round once as `phase` goes from 0 to 1.
inline float Wave(float phase) {
    return std::sin(2.f * engine::kPi * phase);
}
/// The same, starting from its top.
inline float Crest(float phase) {
    return Wave(phase + 0.25f);
}

}  // namespace content::people
