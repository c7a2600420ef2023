/*
 * Plays a state machine on an object's skeleton. The machine's progress and parameters live in a
 * MachineRun, which is null without a machine, so the methods check it before use. Each frame
 * Animate takes transitions, advances the run, sends events, moves the root, poses the bones and
 * finally bends them to the goals of inverse kinematics. Behaviours, events and hooks run in
 * between and may disable the animator or change its machine, so the frame goes on only while
 * neither has happened.
 */
#include "engine/animation/animator.h"

#include "engine/animation/internal/machine_run.h"
#include "engine/base/log.h"
#include "engine/scene/hook_calls.h"

namespace engine {
namespace {

std::shared_ptr<detail::MachineRun> Start(Asset<const StateMachine> machine) {
    return machine ? std::make_shared<detail::MachineRun>(std::move(machine)) : nullptr;
}

std::string_view NameOf(ParameterKind kind) {
    // In the order of ParameterKind, whose value is the index.
    constexpr std::string_view kNames[] = {"float", "int", "bool", "trigger"};
    return kNames[static_cast<std::size_t>(kind)];
}

}  // namespace

Animator::Animator(Asset<const StateMachine> machine, Asset<const Skeleton> bones)
    : run(Start(std::move(machine))), skeleton(std::move(bones)) {}

Asset<const StateMachine> Animator::Machine() const {
    return run ? run->Machine() : nullptr;
}

void Animator::SetMachine(Asset<const StateMachine> machine) {
    // The same machine keeps its run, but Rebind still restarts it.
    if (machine != Machine()) run = Start(std::move(machine));
    Rebind();
}

Asset<const Skeleton> Animator::GetSkeleton() const {
    // A skeleton that was set explicitly wins over the one of the clips. With neither a skeleton
    // nor a run the result is null.
    return skeleton || !run ? skeleton : run->Machine()->ClipSkeleton();
}

void Animator::SetSkeleton(Asset<const Skeleton> value) {
    skeleton = std::move(value);
    Rebind();
}

void Animator::Rebind() {
    FindBones();
    if (run) run->Restart();
    localVelocity = kZero;
    turnRate = 0.f;
}

void Animator::FindBones() {
    const Skeleton* animated = run ? run->Machine()->ClipSkeleton().get() : nullptr;
    // Compares the number of bones alone, and a mismatch is logged without stopping the binding.
    if (skeleton && animated && skeleton->Count() != animated->Count()) {
        log::Error("{}: the animator's clips do not fit its skeleton", Self().Path());
    }
    rig->Bind(Self(), GetSkeleton());
}

bool Animator::IsReady() const {
    return run && Self().IsActive();
}

Ref<Object> Animator::Bone(Symbol name) const {
    // Asks the skeleton that the rig is bound to, so before the first binding there is no bone to
    // find.
    const Skeleton* bound = rig->BoundSkeleton();
    return bound ? rig->Bone(bound->IndexOf(name)) : nullptr;
}

float Animator::Float(Symbol name) const {
    return Read(name, ParameterKind::Float);
}

int Animator::Int(Symbol name) const {
    // All parameters are stored as floats. An int therefore comes back exact up to 16777216, and
    // beyond that it may be rounded.
    return RoundToInt(Read(name, ParameterKind::Int));
}

bool Animator::Bool(Symbol name) const {
    return Read(name, ParameterKind::Bool) != 0.f;
}

void Animator::SetFloat(Symbol name, float value) {
    if (CheckFinite(name, value)) Write(name, ParameterKind::Float, value);
}

void Animator::DampFloat(Symbol name, float target, float smoothTime, float seconds) {
    float* value = Find(name, ParameterKind::Float);
    // The sum checks three values in one go, since an infinity or a NaN in any of them makes it
    // not finite.
    if (value && CheckFinite(name, target + smoothTime + seconds)) run->Damp(*value, target, smoothTime, seconds);
}

void Animator::SetInt(Symbol name, int value) {
    Write(name, ParameterKind::Int, static_cast<float>(value));
}

void Animator::SetBool(Symbol name, bool value) {
    Write(name, ParameterKind::Bool, value ? 1.f : 0.f);
}

void Animator::SetTrigger(Symbol name) {
    Write(name, ParameterKind::Trigger, 1.f);
}

void Animator::ClearTrigger(Symbol name) {
    Write(name, ParameterKind::Trigger, 0.f);
}

float* Animator::Find(Symbol name, ParameterKind kind) const {
    float* value = run ? run->Find(name, kind) : nullptr;
    // A wrong name or kind is logged on each call. Reads then give zero, and writes do nothing.
    if (!value) log::Error("{}: the animator has no {} parameter \"{}\"", Self().Path(), NameOf(kind), name.Text());
    return value;
}

float Animator::Read(Symbol name, ParameterKind kind) const {
    const float* value = Find(name, kind);
    return value ? *value : 0.f;
}

void Animator::Write(Symbol name, ParameterKind kind, float value) {
    if (float* stored = Find(name, kind)) *stored = value;
}

bool Animator::CheckFinite(Symbol name, float value) const {
    if (std::isfinite(value)) return true;
    log::Error("{}: the animator refused a value for \"{}\" that is not finite", Self().Path(), name.Text());
    return false;
}

bool Animator::CheckLayer(int layer) const {
    if (run && run->HasLayer(layer)) return true;
    log::Error("{}: the animator has no layer {}", Self().Path(), layer);
    return false;
}

StateInfo Animator::Current(int layer) const {
    return CheckLayer(layer) ? run->Current(layer) : StateInfo{};
}

void Animator::Play(Symbol state, const PlayOptions& options) {
    // The layer is checked first, which also proves that there is a run to call below.
    if (!CheckLayer(options.layer) || !CheckFinite(state, options.phase + options.fade)) return;
    if (!run->Play(state, options)) log::Error("{}: the animator has no state \"{}\"", Self().Path(), state.Text());
}

Vec3 Animator::RootVelocity() const {
    // Speed is a factor here but not in RootDelta, whose frameSeconds already contains it. At
    // speed 0.5, a local velocity of 2 is 1 metre per second at a scale of 1; in a frame of 0.02
    // seconds, frameSeconds is 0.01 and the delta is 0.02 metres.
    return Self().Rotation() * (localVelocity * rig->Scale(Self())) * Speed();
}

Vec3 Animator::RootDelta() const {
    return Self().Rotation() * (localVelocity * rig->Scale(Self())) * frameSeconds;
}

Quat Animator::RootRotation() const {
    // Multiplied on the right, so the turn is about the object's own up axis.
    return Self().Rotation() * AroundAxis(kUp, turnRate * frameSeconds);
}

void Animator::OnEnable() {
    Animated::OnEnable();
    // Looks the bones up again, as the children may have changed in the meantime, but does not
    // restart the machine.
    FindBones();
}

void Animator::OnDisable() {
    Animated::OnDisable();
    // When the component is still enabled, it is the object that went inactive, and the machine
    // starts over. Switching off the component alone keeps its place.
    if (run && IsEnabled()) run->Restart();
}

void Animator::Animate(float seconds) {
    // A second owner, because a behaviour or an event may call SetMachine and release the member
    // while this run is still in use.
    const std::shared_ptr<detail::MachineRun> playing = run;
    if (!playing) return;
    const auto goesOn = [&] { return IsRunning() && run == playing; };

    playing->TakeTransitions();
    playing->RunBehaviours(*this);
    if (!goesOn()) return;

    const detail::MachineRun::Travel travel = playing->Advance(seconds, events);
    // Stored before the events go out, so that their handlers and the root motion hook read this
    // frame's motion.
    localVelocity = travel.velocity;
    turnRate = travel.turnRate;
    frameSeconds = seconds;
    SendEvents();
    if (goesOn()) MoveRoot();
    // Asked again, since MoveRoot may have called a hook.
    if (!goesOn()) return;

    playing->Sample(*rig);
    rig->Apply(Self());
    if (goesOn()) BendToGoals(*playing);
}

void Animator::MoveRoot() {
    // An object with this hook moves itself, whatever appliesRootMotion says.
    if (Self().HasHook(Hook::RootMotion)) return HookCalls::RootMotion(Self());
    if (!appliesRootMotion || (localVelocity == kZero && turnRate == 0.f)) return;
    Self().SetPositionAndRotation(Self().Position() + RootDelta(), RootRotation());
}

void Animator::BendToGoals(const detail::MachineRun& playing) {
    // The hook comes after the pose has been applied, and can set its goals against the bones as
    // they now stand.
    HookCalls::InverseKinematics(Self(), playing.LayerCount() - 1);
    ik.look.weight = Clamp01(ik.look.weight) * playing.Looking();
    // The exchange empties the goals, so they last for one frame and must be set again for the
    // next.
    detail::ApplyIk(std::exchange(ik, {}), *rig, Self().Rotation());
}

}  // namespace engine
