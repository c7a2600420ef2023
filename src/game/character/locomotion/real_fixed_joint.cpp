#include "game/character/locomotion/real_fixed_joint.h"

namespace KavoGame::GlobalComponent {

using namespace engine;

namespace {

constexpr float kSlack = 0.1f;  // metres by which the arm stays short of straight

void Turn(Object& bone, Quat worldTurn) {
    bone.SetRotation(worldTurn * bone.Rotation());
}

void AddAngles(Object& bone, Vec3 angles) {
    bone.SetRotation(Euler(EulerAngles(bone.Rotation()) + angles));
}

}  // namespace

void RealFixedJoint::OnStart() {
    armIK = CreateObject("JointStart");
    armRotation = CreateObject("JointEnd");
    armRotation->SetParent(armIK);
    upperArmLength = Distance(Self().Position(), Forearm->Position());
    forearmLength = Distance(Forearm->Position(), Hand->Position());
    armLength = upperArmLength + forearmLength;
}

// The pivot looks along the bone with the bone's pose as its child, then at the target: the bone follows the child,
// so it points at the target and keeps its twist about its own line.
void RealFixedJoint::Point(Object& bone, const Object& end, Vec3 target) {
    const Vec3 joint = bone.Position();
    armIK->SetPositionAndRotation(joint, LookRotation(end.Position() - joint));
    armRotation->SetPositionAndRotation(joint, bone.Rotation());
    armIK->SetRotation(LookRotation(target - joint));
    bone.SetRotation(armRotation->Rotation());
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
    const float span = std::min(Length(way), armLength - kSlack);
    const float cosine =
        (Square(span) + Square(upperArmLength) - Square(forearmLength)) / (2.f * span * upperArmLength);
    if (!(std::abs(cosine) <= 1.f)) return false;

    Turn(upperArm, AroundAxis(upperArm.Forward(), -Degrees(std::acos(cosine))));
    Point(*Forearm, *Hand, target);
    Turn(upperArm, AroundAxis(way, elbowAngle));
    return true;
}

}  // namespace KavoGame::GlobalComponent
