#pragma once

#include "engine/scene/object.h"

namespace KavoGame::GlobalComponent {

/// Sits on an upper arm and, after the animation, bends the arm towards a target: for arms that no animator solves.
class RealFixedJoint final : public engine::Component {
public:
    engine::Ref<engine::Object> Forearm;
    engine::Ref<engine::Object> Hand;
    engine::Ref<engine::Object> Target;
    /// Is held at `OfsetRotation` while the arm is solved.
    engine::Ref<engine::Object> RooTransform;
    /// Euler angles, which depend on the axes of the model's bones. The last two are added to the solved forearm and
    /// upper arm.
    engine::Vec3 OfsetRotation{90.f, 0.f, 0.f};
    engine::Vec3 ForearmOfsetRotation{90.f, 0.f, 0.f};
    engine::Vec3 HandOfsetRotation{90.f, 0.f, 0.f};
    /// From the animated pose at 0 to the solved one at 1.
    float Transition = 0.1f;
    /// Degrees that the arm is swung about the line from the shoulder to the target.
    float elbowAngle = 0.f;

private:
    void OnStart() override;
    void OnLateFrame() override;

    /// False if the target is too near to bend to; the arm then points at it.
    bool Solve();
    void Point(engine::Object& bone, const engine::Object& end, engine::Vec3 target);

    engine::Ref<engine::Object> armIK;        // the pivot at the joint
    engine::Ref<engine::Object> armRotation;  // the bone's pose below it
    float upperArmLength = 0.f;
    float forearmLength = 0.f;
    float armLength = 0.f;
};

}  // namespace KavoGame::GlobalComponent
