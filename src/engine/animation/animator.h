#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/ik.h"
#include "engine/base/per_run.h"

namespace engine {

class StateMachine;
enum class ParameterKind;

namespace detail {
class MachineRun;
}

/// Where a layer of an animator is.
struct StateInfo {
    Symbol name;
    Symbol tag;
    /// The time in the state, in lengths of its motion. It runs on past 1.
    float phase = 0.f;
    /// The length in seconds of the clip with the largest share, or 0 if none plays.
    float clipLength = 0.f;
};

struct PlayOptions {
    int layer = 0;
    float phase = 0.f;
    /// Seconds. Only the pose fades; the state is current at once.
    float fade = 0.1f;
};

/// Plays a `StateMachine` on its object. Each frame it takes transitions, runs state behaviours, sends the clips'
/// events to the object, offers root motion, poses the bones and bends them to the goals of inverse kinematics.
///
/// Deactivating the object restarts the machine; disabling the component only holds it. An unknown parameter, state or
/// layer is a logged error, and reads as 0.
class Animator final : public Animated {
public:
    /// Without a skeleton of its own it uses that of the machine's clips.
    explicit Animator(Asset<const StateMachine> machine = {}, Asset<const Skeleton> skeleton = {});

    Asset<const StateMachine> Machine() const;
    /// Both setters rebind, and accept null.
    void SetMachine(Asset<const StateMachine> machine);
    Asset<const Skeleton> GetSkeleton() const;
    void SetSkeleton(Asset<const Skeleton> value);
    /// Finds the bones by name below the object again, and restarts the machine with its default parameters.
    void Rebind();
    /// Whether it has a machine and its object is active.
    bool IsReady() const;
    /// Empty if the model has no such bone.
    Ref<Object> Bone(Symbol name) const;

    // Parameters

    float Float(Symbol name) const;
    int Int(Symbol name) const;
    bool Bool(Symbol name) const;
    void SetFloat(Symbol name, float value);
    /// Moves `seconds` further along a spring that reaches `target` in about `smoothTime`.
    void DampFloat(Symbol name, float target, float smoothTime, float seconds);
    void SetInt(Symbol name, int value);
    void SetBool(Symbol name, bool value);
    void SetTrigger(Symbol name);
    void ClearTrigger(Symbol name);

    // States

    /// During a transition, the state that is being left.
    StateInfo Current(int layer = 0) const;
    /// Starts a state, even the current one, and silences the events of what was playing.
    void Play(Symbol state, const PlayOptions& options = {});

    // Root motion. When a component of the object overrides `OnRootMotion`, the animator moves nothing and calls that
    // each frame, whatever this switch says.

    void SetAppliesRootMotion(bool value) { appliesRootMotion = value; }
    /// This frame's, in the world, along the object's axes as they are now. A larger model takes longer strides.
    Vec3 RootVelocity() const;
    Vec3 RootDelta() const;
    /// The object's rotation as it is now, turned by this frame's root motion.
    Quat RootRotation() const;

    /// To be filled in by `OnInverseKinematics`, which is called once a frame. The goals last for that frame only.
    IkGoals& Ik() { return ik; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Animate(float seconds) override;

    void FindBones();
    void MoveRoot();
    void BendToGoals(const detail::MachineRun& playing);
    float* Find(Symbol name, ParameterKind kind) const;
    float Read(Symbol name, ParameterKind kind) const;
    void Write(Symbol name, ParameterKind kind, float value);
    bool CheckFinite(Symbol name, float value) const;
    bool CheckLayer(int layer) const;

    std::shared_ptr<detail::MachineRun> run;  // shared only with `Animate`, whose callees may replace it
    Asset<const Skeleton> skeleton;
    bool appliesRootMotion = true;
    Vec3 localVelocity;    // of the clips, per second of their own time
    float turnRate = 0.f;  // likewise, in degrees
    float frameSeconds = 0.f;
    IkGoals ik;
};

}  // namespace engine
