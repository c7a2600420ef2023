/*
 * Turns stances into skeleton postures, and timed stances into clips. `SolveUnspun` starts from
 * the rest posture and works through hips, torso, head, legs, arms and last the supporting hand,
 * because a limb that aims at a point is solved from where the bones above it already are.
 * `Animate` solves its keys once, mixes the postures between them, then solves planted feet and a
 * supporting hand again, since mixed joint angles would let them drift. The turn of the whole body
 * comes after that, as the planted points are given without it.
 */
#include "content/art/people/motion/posing.h"

#include "engine/animation/ik.h"

namespace content::people {

using namespace engine;

namespace {

/// The bones of one side, and the sign of x there.
struct Side {
    float sign;
    Bone shoulder, upperArm, forearm, hand;
    Bone thigh, shin, foot, toes;
};
constexpr Side kLeftSide{-1.f,       kLeftShoulder, kLeftUpperArm, kLeftForearm, kLeftHand,
                         kLeftThigh, kLeftShin,     kLeftFoot,     kLeftToes};
constexpr Side kRightSide{1.f,         kRightShoulder, kRightUpperArm, kRightForearm, kRightHand,
                          kRightThigh, kRightShin,     kRightFoot,     kRightToes};

constexpr Vec3 kFlipPoint{-1.f, 1.f, 1.f};
constexpr Vec3 kFlipAngles{1.f, -1.f, -1.f};

Quat Flipped(Quat rotation) {
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}

/// A rotation that was worked out for the right side.
Quat On(const Side& side, Quat rotation) {
    return side.sign > 0.f ? rotation : Flipped(rotation);
}

Pose Locate(const Posture& posture, Bone bone) {
    return HumanSkeleton()->Locate(posture, bone);
}

/// Gives a bone a rotation in the model's space.
void Face(Posture& posture, Bone bone, Quat rotation) {
    // Stored rotations are relative to the parent, so the parent has to be final before this is
    // called; turning it later would carry this bone along.
    posture.rotations[bone] = Inverse(Locate(posture, static_cast<Bone>(kBones[bone].parent)).rotation) * rotation;
}

float LengthTo(Bone bone) {
    return Length(HumanSkeleton()->Offset(bone));
}

/// Bends two bones about their own x, so that a point `lowerLength` down the second is at `target`. The joint between
/// them goes towards `bend`; `jointSide` is 1 if that is the limb's front, as for a knee, and -1 if it is its back.
void BendLimb(Posture& posture, Bone upper, Bone lower, float lowerLength, Vec3 target, Vec3 bend, float jointSide) {
    const Vec3 root = Locate(posture, upper).position;
    const Vec3 middle = MiddleJoint(root, target, LengthTo(lower), lowerLength, bend);
    // The hinge is the axis that both bones bend about, at right angles to the plane of the limb.
    // `bend` must not lie along the limb, or the cross product is zero and there is no axis.
    const Vec3 hinge = Cross(root - target, bend * jointSide);
    // Upper before lower, as `Face` reads the parent. A limb bone runs along its own down axis, so
    // its up goes from the far end to the near one.
    Face(posture, upper, LookRotation(Cross(hinge, root - middle), root - middle));
    Face(posture, lower, LookRotation(Cross(hinge, middle - target), middle - target));
}

/// The collar bone follows an arm that goes forward or up. `direction` is the arm's, in the chest's space.
void Shrug(Posture& posture, const Side& side, Vec3 direction) {
    constexpr float kForwardDegrees = 14.f;
    constexpr float kUpDegrees = 22.f;
    const float lift = SmoothStep(0.f, kUpDegrees, InverseLerp(-0.4f, 1.f, direction.y));
    posture.rotations[side.shoulder] = On(side, Euler(0.f, -kForwardDegrees * direction.z, lift));
}

void Place(Posture& posture, const Side& side, const Swing& arm) {
    const Quat upper = On(side, Euler(-arm.forward, 0.f, arm.out) * Euler(0.f, -arm.twistIn, 0.f));
    Shrug(posture, side, upper * kDown);
    // Takes the shrug out again, so that the arm points where it was asked to, however far the
    // collar bone has moved.
    posture.rotations[side.upperArm] = Inverse(posture.rotations[side.shoulder]) * upper;
    posture.rotations[side.forearm] = Euler(-arm.elbow, 0.f, 0.f);
}

void Place(Posture& posture, const Side& side, const Reach& arm) {
    const Vec3 shoulder = Joint(side.upperArm) - Joint(kChest);
    Shrug(posture, side, Normalized(Locate(posture, kChest).Unapply(arm.point) - shoulder));
    const Vec3 elbow{arm.elbow.x * side.sign, arm.elbow.y, arm.elbow.z};
    if (arm.held) {
        // Works back from the held thing to the hand: undo the grip's rotation, then step from the
        // grip to the wrist.
        const Quat hand = Euler(*arm.held) * Inverse(kGrip.rotation);
        const Vec3 wrist = arm.point - hand * kGrip.position;
        BendLimb(posture, side.upperArm, side.forearm, LengthTo(side.hand), wrist, elbow, -1.f);
        Face(posture, side.hand, hand);
    } else {
        // With no angles to match, the hand stays straight on the forearm and lengthens it, so
        // that the grip and not the wrist arrives at the point.
        const float toGrip = LengthTo(side.hand) + Length(kGrip.position);
        BendLimb(posture, side.upperArm, side.forearm, toGrip, arm.point, elbow, -1.f);
        posture.rotations[side.hand] = kNoRotation;
    }
}

void Place(Posture& posture, const Side& side, const Bend& leg) {
    posture.rotations[side.thigh] = On(side, Euler(-leg.forward, 0.f, leg.out) * Euler(0.f, leg.twistOut, 0.f));
    posture.rotations[side.shin] = Euler(leg.knee, 0.f, 0.f);
    posture.rotations[side.foot] = Euler(leg.ankle, 0.f, 0.f);
}

void Place(Posture& posture, const Side& side, const Plant& leg) {
    constexpr Vec3 kAnkle{0.f, Joint(kLeftFoot).y, 0.f};
    constexpr Vec3 kBall{0.f, Joint(kLeftToes).y, Joint(kLeftToes).z};
    constexpr Vec3 kHeel{0.f, 0.f, kHeelZ};
    constexpr float kToesClear = 0.1f;  // metres of lift at which the ground no longer bends the toes

    const Quat heading = Euler(0.f, leg.yaw, 0.f);
    const Quat foot = Euler(leg.roll, leg.yaw, 0.f);
    // A raised heel turns the foot about its ball, and raised toes turn it about the heel, so the
    // part on the ground stays put. At a roll of 0 the pivot cancels out, so there is no jump
    // between the two.
    const Vec3 pivot = leg.roll > 0.f ? kBall : kHeel;
    const Vec3 ankle = leg.point + heading * pivot + foot * (kAnkle - pivot);
    const Vec3 knee = Cross(ankle - Locate(posture, side.thigh).position, heading * kRight);
    BendLimb(posture, side.thigh, side.shin, LengthTo(side.foot), ankle, knee, 1.f);
    Face(posture, side.foot, foot);
    // Bends the toes back by as much as the heel is raised, to keep them flat. A roll of 42 gives
    // -42 on the ground, -21 at a lift of 0.05 m and 0 at 0.1 m.
    posture.rotations[side.toes] =
        Euler(-std::max(leg.roll, 0.f) * InverseLerp(kToesClear, 0.f, leg.point.y), 0.f, 0.f);
}

template <class... Ways>
void Place(Posture& posture, const Side& side, const std::variant<Ways...>& limb) {
    std::visit([&](const auto& way) { Place(posture, side, way); }, limb);
}

void Support(Posture& posture, Vec3 point) {
    // `point` is in the frame of the right hand's grip, so the right arm has to be placed first.
    Place(posture, kLeftSide, Reach{(Locate(posture, kRightHand) * kGrip).Apply(point)});
}

void PinFoot(Posture& posture, const Side& side, const Leg& from, const Leg& to, float t) {
    const Plant* a = std::get_if<Plant>(&from);
    const Plant* b = std::get_if<Plant>(&to);
    if (!a || !b) return;
    Place(posture, side, Plant{Lerp(a->point, b->point, t), Lerp(a->yaw, b->yaw, t), Lerp(a->roll, b->roll, t)});
}

Posture Spin(Posture posture, float yaw) {
    const Quat turn = Euler(0.f, yaw, 0.f);
    posture.rootPosition = turn * posture.rootPosition;
    posture.rotations[kHips] = turn * posture.rotations[kHips];
    return posture;
}

}  // namespace

Stance Stance::Both(const Arm& right) const {
    // A `Reach` aims at a point in the model's space, so it is mirrored here. A `Swing` is copied
    // as it is, since `Place` mirrors its angles; the elbow of a `Reach` is left alone too, as its
    // x is flipped there.
    Arm left = right;
    if (Reach* reach = std::get_if<Reach>(&left)) {
        reach->point *= kFlipPoint;
        if (reach->held) *reach->held *= kFlipAngles;
    }
    return Left(left).Right(right);
}

Stance Stance::Both(const Leg& right) const {
    const Plant* plant = std::get_if<Plant>(&right);
    return Left(plant ? Plant{plant->point * kFlipPoint, -plant->yaw, plant->roll} : right).Right(right);
}

Posture Stance::Solve() const {
    return Spin(SolveUnspun(), spin);
}

Posture Stance::SolveUnspun() const {
    constexpr float kNeckShare = 0.45f;
    Posture posture = HumanSkeleton()->Rest();
    posture.rootPosition += hips;
    posture.rotations[kHips] = Euler(pelvis);
    posture.rotations[kSpine] = posture.rotations[kChest] = Slerp(kNoRotation, Euler(torso), 0.5f);
    // The head's angles are in the model's space, not added to the torso's, so it keeps its aim as
    // the body leans. The neck goes 0.45 of the way there from the chest.
    Face(posture, kNeck, Slerp(Locate(posture, kChest).rotation, Euler(head), kNeckShare));
    Face(posture, kHead, Euler(head));

    Place(posture, kLeftSide, leftLeg);
    Place(posture, kRightSide, rightLeg);
    Place(posture, kLeftSide, leftArm);
    Place(posture, kRightSide, rightArm);
    if (support) Support(posture, *support);
    return posture;
}

/// Mends a posture that is `t` of the way to `next`: what both stances hold in place is put back there.
void Stance::Pin(Posture& posture, const Stance& next, float t) const {
    PinFoot(posture, kLeftSide, leftLeg, next.leftLeg, t);
    PinFoot(posture, kRightSide, rightLeg, next.rightLeg, t);
    if (support && next.support) Support(posture, Lerp(*support, *next.support, t));
}

Clip Animate(Symbol name, const std::vector<Keyframe<Stance>>& keys) {
    struct Solved {
        const Stance* stance;
        Posture posture;
        float spin;
    };
    std::vector<Keyframe<Solved>> solved;
    for (const auto& [time, stance, ease] : keys) {
        solved.push_back({time, {&stance, stance.SolveUnspun(), stance.spin}, ease});
    }
    const auto between = [](const Solved& from, const Solved& to, float t) {
        // The spin is kept out of the postures and mixed as a number, so that whole turns survive;
        // as a rotation, 480 degrees would be the same as 120.
        Solved mixed{from.stance, Mix(from.posture, to.posture, t), Lerp(from.spin, to.spin, t)};
        from.stance->Pin(mixed.posture, *to.stance, t);
        return mixed;
    };
    // `keys` must not be empty, and the last one has to be the latest, since its time is the
    // length of the clip.
    const float seconds = keys.back().time;
    return Clip::Sampled(name, HumanSkeleton(), seconds, [&](float phase) {
        Solved now = ValueAt(solved, phase * seconds, between);
        return Spin(std::move(now.posture), now.spin);
    });
}

Clip Cycle(Symbol name, float seconds, const std::function<Stance(float)>& stanceAt) {
    // `stanceAt` has to give the same stance at phase 0 and 1, or the loop jumps at the seam.
    // Stances are solved afresh for each sample, so nothing needs pinning.
    return Clip::Sampled(name, HumanSkeleton(), seconds, [&](float phase) { return stanceAt(phase).Solve(); })
        .Looping();
}

Clip Mirrored(Symbol name, const Clip& clip) {
    const auto mirroredAt = [&](float phase) {
        const Posture source = clip.PostureAt(phase);
        Posture image{source.rootPosition * kFlipPoint};
        for (int bone = 0; bone < kBoneCount; ++bone) {
            image.rotations.push_back(Flipped(source.rotations[Opposite(static_cast<Bone>(bone))]));
        }
        return image;
    };
    return Clip::Sampled(name, HumanSkeleton(), clip.Seconds(), mirroredAt).Looping(clip.Loops());
}

}  // namespace content::people
