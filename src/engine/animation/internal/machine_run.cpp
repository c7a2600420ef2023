/*
 * Plays a shared state machine for one animator. Transitions and `Play` push a visit on a layer's
 * stack of fades and mark the layer as changed, and `RunBehaviours` later turns that mark into
 * hooks. `Advance` then moves smoothed values, playheads and fades and reports clip events and
 * root motion, and `Sample` passes the weighted clips to the rig. What a state plays is weighed
 * anew from the current values whenever it is needed, into one shared buffer.
 */
#include "engine/animation/internal/machine_run.h"

#include "engine/scene/hook_calls.h"

namespace engine::detail {
namespace {

const ClipData& Heaviest(std::span<const Motion::Share> shares) {
    return *std::ranges::max_element(shares, {}, &Motion::Share::weight)->clip;
}

}  // namespace

MachineRun::MachineRun(Asset<const StateMachine> played)
    : machine(std::move(played)), values(machine->parameters.size()), dampingSpeeds(values.size()) {
    constexpr std::size_t kUsualShares = 16;
    shares.reserve(kUsualShares);
    for (const StateLayer& layer : machine->layers) {
        // Without a mask the layer starts at bone 0, the root, and so covers the whole body.
        // `Resolve` has refused a mask that the skeleton lacks, so the index is not -1.
        layers.push_back({&layer, layer.maskRoot.IsEmpty() ? 0 : machine->skeleton->IndexOf(layer.maskRoot)});
        for (const State& state : layer.states) {
            // One flat list for all layers, in the order in which `Resolve` counted
            // `firstBehaviour`; `Call` finds a state's instances by that number.
            for (const auto& make : state.behaviours) behaviours.push_back(make());
        }
    }
    Restart();
}

void MachineRun::Restart() {
    std::ranges::transform(machine->parameters, values.begin(), &StateMachine::Parameter::start);
    std::ranges::fill(dampingSpeeds, 0.f);
    for (LayerRun& layer : layers) {
        layer.stack.Push({&layer.definition->states.front()}, 0.f);
        layer.acting = nullptr;
        layer.hasChanged = true;
    }
}

float* MachineRun::Find(Symbol parameter, ParameterKind kind) {
    const std::optional<std::size_t> index = machine->Find(parameter);
    return index && machine->parameters[*index].kind == kind ? &values[*index] : nullptr;
}

void MachineRun::Damp(float& value, float target, float smoothTime, float seconds) {
    if (seconds <= 0.f) return;
    // The place of `value` within `values` is also that of its speed, so it must be an element of
    // `values`, not a copy.
    float& speed = dampingSpeeds[static_cast<std::size_t>(&value - values.data())];
    value = SmoothDamp(value, target, speed, smoothTime, seconds);

    constexpr float kArrived = 1e-5f;  // a spring never quite arrives, and numbers very near 0 are slow
    if (std::abs(value - target) > kArrived) return;
    value = target;
    speed = 0.f;
}

StateInfo MachineRun::Current(int layer) const {
    const auto entries = layers[static_cast<std::size_t>(layer)].stack.Entries();
    // A state that a transition fades in is not current while another lies below it: with Idle
    // under Walk this gives Idle, but Walk if `Play` put it there.
    const bool isLeaving = entries.size() > 1 && !entries.back().playing.wasPlayed;
    const Visit& visit = entries[entries.size() - (isLeaving ? 2 : 1)].playing;
    const auto clips = SharesOf(*visit.state);
    return {visit.state->name, visit.state->tag, visit.playhead.Phase(), clips.empty() ? 0.f : Heaviest(clips).seconds};
}

bool MachineRun::Play(Symbol name, const PlayOptions& options) {
    LayerRun& layer = layers[static_cast<std::size_t>(options.layer)];
    const State* state = layer.definition->Find(name);
    if (!state) return false;
    // Comes before the push, so that the new visit keeps its events while those it replaces lose
    // theirs.
    CutShort(layer);
    layer.stack.Push({.state = state, .playhead = Playhead{options.phase}, .wasPlayed = true}, options.fade);
    layer.hasChanged = true;
    return true;
}

void MachineRun::TakeTransitions() {
    for (LayerRun& layer : layers) {
        // An entry goes before an exit, and a layer takes one transition at most in each call. An
        // exit lets the old state go on sending events while it fades; an entry does not.
        if (const State::Transition* entry = FirstEntry(layer)) {
            CutShort(layer);
            Take(*entry, layer);
        } else if (const State::Transition* exit = FirstExit(layer.stack.Newest())) {
            Take(*exit, layer);
        }
    }
}

const State::Transition* MachineRun::FirstEntry(const LayerRun& layer) const {
    const Visit& visit = layer.stack.Newest();
    const auto& admitted = visit.state->yieldsOnlyTo;
    for (const State::Transition* entry : layer.definition->entries) {
        // A state is not entered from itself, or a condition that stays true would restart it each
        // frame.
        if (entry->target == visit.state || !Holds(*entry, visit)) continue;
        // Having no list admits every state, an empty list none. Exits do not ask it.
        if (!admitted || std::ranges::count(*admitted, entry->next) > 0) return entry;
    }
    return nullptr;
}

const State::Transition* MachineRun::FirstExit(const Visit& visit) const {
    for (const State::Transition& exit : visit.state->exits) {
        if (Holds(exit, visit)) return &exit;
    }
    return nullptr;
}

bool MachineRun::Holds(const State::Transition& transition, const Visit& visit) const {
    return std::ranges::all_of(transition.condition.clauses, [&](const Condition::Clause& clause) {
        switch (clause.test) {
            case Condition::Test::Above: return values[clause.index] > clause.value;
            case Condition::Test::Below: return values[clause.index] < clause.value;
            case Condition::Test::Is: return values[clause.index] == clause.value;
            case Condition::Test::IsNot: return values[clause.index] != clause.value;
            case Condition::Test::After: return visit.playhead.Phase() >= clause.value;
            // True once the fade would last to the end of the cycle. At 1 phase a second with a
            // fade of 0.25, phase 0.8 gives 1.05 and holds; phase 0.7 gives 0.95 and does not.
            case Condition::Test::Ending: return visit.playhead.Phase() + transition.fade * visit.rate >= 1.f;
        }
        return false;
    });
}

void MachineRun::Take(const State::Transition& transition, LayerRun& layer) {
    for (const Condition::Clause& clause : transition.condition.clauses) {
        // `After` and `Ending` have no parameter and their index is not resolved, so the name is
        // tested first.
        const bool isTrigger =
            !clause.parameter.IsEmpty() && machine->parameters[clause.index].kind == ParameterKind::Trigger;
        if (isTrigger) values[clause.index] = 0.f;
    }
    layer.stack.Push({transition.target}, transition.fade);
    layer.hasChanged = true;
}

void MachineRun::CutShort(LayerRun& layer) {
    for (auto& entry : layer.stack.Entries()) entry.playing.isCutShort = true;
}

void MachineRun::RunBehaviours(Animator& animator) {
    for (LayerRun& layer : layers) {
        // Cleared before the hooks run, so a change made by a hook is kept for the next run.
        // States that came and went between two runs get no hooks.
        if (std::exchange(layer.hasChanged, false)) {
            Call(std::exchange(layer.acting, layer.stack.Newest().state), &StateBehaviour::OnExit, animator);
            Call(layer.acting, &StateBehaviour::OnEnter, animator);
        }
        Call(layer.acting, &StateBehaviour::OnUpdate, animator);
    }
}

void MachineRun::Call(const State* state, void (StateBehaviour::*hook)(Animator&), Animator& animator) {
    for (std::size_t i = 0; state && i < state->behaviours.size() && animator.IsRunning(); ++i) {
        Guarded(animator, [&] { (*behaviours[state->firstBehaviour + i].*hook)(animator); });
    }
}

MachineRun::Travel MachineRun::Advance(float seconds, std::vector<const ClipEvent*>& events) {
    // Goes first, so that the blends and speeds below use this frame's values. A source is
    // declared before its follower, so a chain passes on values that have already moved.
    for (const auto& [index, source, smoothTime] : machine->followers) {
        Damp(values[index], values[source], smoothTime, seconds);
    }

    Travel travel;
    for (LayerRun& layer : layers) {
        for (auto& entry : layer.stack.Entries()) entry.playing.travel = Advance(entry.playing, seconds, events);
        layer.stack.Advance(std::abs(seconds));
    }
    // Root motion comes from the base layer alone. The weights are those after the fades have
    // moved, which is why each visit keeps its travel until here.
    for (const auto& entry : layers.front().stack.Entries()) {
        travel.velocity += entry.playing.travel.velocity * entry.weight;
        travel.turnRate += entry.playing.travel.turnRate * entry.weight;
    }
    return travel;
}

MachineRun::Travel MachineRun::Advance(Visit& visit, float seconds, std::vector<const ClipEvent*>& events) {
    const State& state = *visit.state;
    const auto clips = SharesOf(state);
    const float speed = state.speed * (state.speedIndex ? values[*state.speedIndex] : 1.f);
    if (clips.empty()) {  // counts as a second long
        visit.rate = speed;
        visit.playhead.Advance(speed * seconds, false, {}, events);
        return {};
    }

    // A blend has the mean tempo and the mean stride of its clips, and moves by their product, as its feet do.
    float tempo = 0.f;
    Travel cycle;
    // Half of a 1 s clip with velocity 1 and half of a 2 s clip with velocity 2 give a tempo of
    // 0.5 + 0.25 = 0.75 and a stride of 0.5 + 2 = 2.5, so a velocity of 1.875.
    for (const auto& [clip, weight] : clips) {
        tempo += weight / clip->seconds;
        cycle.velocity += clip->velocity * (weight * clip->seconds);
        cycle.turnRate += clip->turnRate * (weight * clip->seconds);
    }
    visit.rate = tempo * speed;

    // The heaviest clip speaks for the blend: it decides whether the playhead loops, and only its
    // events are sent.
    const ClipData& leader = Heaviest(clips);
    const bool hasEnded = !leader.loops && visit.playhead.Phase() >= 1.f;
    const std::span<const ClipEvent> heard = visit.isCutShort ? std::span<const ClipEvent>{} : leader.events;
    visit.playhead.Advance(visit.rate * seconds, leader.loops, heard, events);
    return hasEnded ? Travel{} : Travel{cycle.velocity * visit.rate, cycle.turnRate * visit.rate};
}

void MachineRun::Sample(Rig& rig) const {
    for (const LayerRun& layer : layers) {
        for (const auto& entry : layer.stack.Entries()) {
            for (const auto& [clip, weight] : SharesOf(*entry.playing.state)) {
                rig.Add(*clip, entry.playing.playhead.Within(clip->loops), entry.weight * weight);
            }
        }
        rig.EndLayer(layer.maskRoot);
    }
}

float MachineRun::Looking() const {
    float share = 0.f;
    for (const auto& entry : layers.front().stack.Entries()) share += entry.playing.state->looks ? entry.weight : 0.f;
    return share;
}

std::span<const Motion::Share> MachineRun::SharesOf(const State& state) const {
    // Each call overwrites the span that the last one gave, so be done with one state's clips
    // before asking for another's.
    shares.clear();
    state.motion.Weigh(values, 1.f, shares);
    return shares;
}

}  // namespace engine::detail
