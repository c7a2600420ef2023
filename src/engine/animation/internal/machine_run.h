#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/internal/fade_stack.h"
#include "engine/animation/internal/rig.h"
#include "engine/animation/state_machine.h"

namespace engine::detail {

/// Where one animator is in its state machine. Only `RunBehaviours` calls game code.
class MachineRun {
public:
    /// What root motion comes to, in the animated object's space.
    struct Travel {
        Vec3 velocity;
        float turnRate = 0.f;  // degrees a second
    };

    explicit MachineRun(Asset<const StateMachine> played);

    const Asset<const StateMachine>& Machine() const { return machine; }
    void Restart();

    /// The value of a parameter; null if there is none of that name and kind.
    float* Find(Symbol parameter, ParameterKind kind);
    /// Moves a value that `Find` gave towards `target`.
    void Damp(float& value, float target, float smoothTime, float seconds);

    bool HasLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }
    int LayerCount() const { return static_cast<int>(layers.size()); }
    StateInfo Current(int layer) const;
    /// False if there is no such state.
    bool Play(Symbol state, const PlayOptions& options);

    // A frame, in this order.
    void TakeTransitions();
    void RunBehaviours(Animator& animator);
    Travel Advance(float seconds, std::vector<const ClipEvent*>& events);
    void Sample(Rig& rig) const;
    /// How much of the base layer lets the head turn, in 0..1.
    float Looking() const;

private:
    struct Visit {
        const State* state;
        Playhead playhead;
        float rate = 0.f;  // phases a second; this and the travel are as of its last move
        Travel travel;
        bool wasPlayed = false;   // by name, so it is current even while it fades in
        bool isCutShort = false;  // so its events are not sent
    };
    struct LayerRun {
        const StateLayer* definition;
        int maskRoot;
        FadeStack<Visit> stack;
        const State* acting = nullptr;  // whose behaviours have been entered
        bool hasChanged = true;         // since they were
    };

    const State::Transition* FirstEntry(const LayerRun& layer) const;
    const State::Transition* FirstExit(const Visit& visit) const;
    bool Holds(const State::Transition& transition, const Visit& visit) const;
    void Take(const State::Transition& transition, LayerRun& layer);
    static void CutShort(LayerRun& layer);
    void Call(const State* state, void (StateBehaviour::*hook)(Animator&), Animator& animator);
    Travel Advance(Visit& visit, float seconds, std::vector<const ClipEvent*>& events);
    std::span<const Motion::Share> SharesOf(const State& state) const;

    Asset<const StateMachine> machine;
    std::vector<float> values;
    std::vector<float> dampingSpeeds;
    std::vector<LayerRun> layers;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    mutable std::vector<Motion::Share> shares;  // what `SharesOf` last gave
};

}  // namespace engine::detail
