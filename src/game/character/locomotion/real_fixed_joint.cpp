#include "game/character/locomotion/real_fixed_joint.h"

namespace KavoGame::GlobalComponent {

using namespace engine;

namespace {

constexpr float kSlack = 0.1f;  // metres by which the arm stays short of straight

void Turn(Object& bone, Quat worldTurn) {
    bone.SetRotation(worldTurn * bone.Rotation());
}

/// Points the line from `bone` to `end` at `target`, and keeps the bone's twist about that line.
void Point(Object& bone, const Object& end, Vec3 target) {
    const Vec3 joint = bone.Position();
    Turn(bone, LookRotation(target - joint) * Inverse(LookRotation(end.Position() - joint)));
}

void AddAngles(Object& bone, Vec3 angles) {
    bone.SetRotation(Euler(EulerAngles(bone.Rotation()) + angles));
}

}  // namespace

void RealFixedJoint::OnStart() {
    upperArmLength = Distance(Self().Position(), Forearm->Position());
    forearmLength = Distance(Forearm->Position(), Hand->Position());
}

void RealFixedJoint::OnLateFrame() {
    Object& upperArm = Self();
    const Quat animatedUpperArm = upperArm.Rotation();
    const Quat animatedForearm = Forearm->Rotation();
    const Quat root = RooTransform->Rotation();

    RooTransform->SetRotation(Euler(OfsetRotation));
    if (Solve()) {
        Transition = Clamp01(Transition);
        const Quat solvedForearm = Forearm->Rotation();
        upperArm.SetRotation(Slerp(animatedUpperArm, upperArm.Rotation(), Transition));
        Forearm->SetRotation(Slerp(animatedForearm, solvedForearm, Transition));
        AddAngles(*Forearm, ForearmOfsetRotation);
        AddAngles(upperArm, HandOfsetRotation);
    }
    RooTransform->SetRotation(root);
}

bool RealFixedJoint::Solve() {
    Object& upperArm = Self();
    const Vec3 target = Target->Position();
    const Vec3 way = target - upperArm.Position();
    Point(upperArm, *Forearm, target);

    // The law of cosines gives the angle at the shoulder.
    const float span = std::min(Length(way), upperArmLength + forearmLength - kSlack);
    const float cosine =
        (Square(span) + Square(upperArmLength) - Square(forearmLength)) / (2.f * span * upperArmLength);
    if (!(std::abs(cosine) <= 1.f)) return false;

    Turn(upperArm, AroundAxis(upperArm.Forward(), -Degrees(std::acos(cosine))));
    Point(*Forearm, *Hand, target);
    Turn(upperArm, AroundAxis(way, elbowAngle));
    return true;
}

}  // namespace KavoGame::GlobalComponent
