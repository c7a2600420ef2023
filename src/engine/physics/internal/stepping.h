#pragma once

// The physics' three places in a frame.
namespace engine::detail {

/// Before the step hooks: puts the bodies' objects where the bodies really are.
void ShowSimulatedPoses();
/// After the step hooks: simulates one step, then tells of triggers and contacts.
void StepPhysics();
/// After the frame's last step: puts the objects between their last two poses.
void ShowInterpolatedPoses();

}  // namespace engine::detail
