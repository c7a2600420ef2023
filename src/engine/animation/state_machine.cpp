/*
 * Lets a caller describe a state machine by names, then checks it and turns the names into indices
 * and pointers for use in each frame. `Define` runs the whole description before it calls
 * `Resolve`, so a transition may name a state that is added later. An unknown name, or a second
 * state or parameter of the same name, throws, and then no machine is returned.
 */
#include "engine/animation/state_machine.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/animation/internal/clip_data.h"

namespace engine {
namespace {

using Test = Condition::Test;

Condition Single(Test test, Symbol parameter = {}, float value = 0.f) {
    return {{{test, parameter, value}}};
}

[[noreturn]] void Refuse(std::string_view complaint, Symbol name) {
    throw std::invalid_argument(fmt::format("A state machine {} \"{}\"", complaint, name.Text()));
}

}  // namespace

Condition On(Symbol parameter) {
    // Any value but 0 counts as on, so this also serves for numbers.
    return IsNot(parameter, 0);
}

Condition Off(Symbol parameter) {
    return Is(parameter, 0);
}

Condition Above(Symbol parameter, float value) {
    return Single(Test::Above, parameter, value);
}

Condition Below(Symbol parameter, float value) {
    return Single(Test::Below, parameter, value);
}

Condition Is(Symbol parameter, int value) {
    return Single(Test::Is, parameter, static_cast<float>(value));
}

Condition IsNot(Symbol parameter, int value) {
    return Single(Test::IsNot, parameter, static_cast<float>(value));
}

Condition After(float phase) {
    return Single(Test::After, {}, phase);
}

Condition Ending() {
    return Single(Test::Ending);
}

Condition operator&&(Condition first, const Condition& second) {
    // The clauses end up in one list, and all must hold. An alternative needs a transition of its
    // own.
    first.clauses.insert(first.clauses.end(), second.clauses.begin(), second.clauses.end());
    return first;
}

State& State::To(Symbol next, Condition condition, float fade) {
    exits.push_back({next, std::move(condition), fade});
    return *this;
}

State& State::FromAny(Condition condition, float fade) {
    entries.push_back({name, std::move(condition), fade});
    return *this;
}

State& State::YieldsOnlyTo(std::vector<Symbol> states) {
    yieldsOnlyTo = std::move(states);
    return *this;
}

State& State::Speed(float factor) {
    speed = factor;
    return *this;
}

State& State::SpeedFrom(Symbol parameter) {
    speedParameter = parameter;
    return *this;
}

State& State::Tagged(Symbol value) {
    tag = value;
    return *this;
}

State& State::WithoutLooking() {
    looks = false;
    return *this;
}

State& StateLayer::Add(Symbol name, Motion motion) {
    if (Find(name)) Refuse("already has a state", name);
    return states.emplace_back(State{name, std::move(motion)});
}

State& StateLayer::operator[](Symbol name) {
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end()) Refuse("has no state", name);
    return *found;
}

StateLayer& StateLayer::Link(const std::vector<Symbol>& from, Symbol to, const Condition& condition, float fade) {
    // The states in `from` must have been added by now, while `to` is not looked up until
    // `Resolve`.
    for (const Symbol name : from) (*this)[name].To(to, condition, fade);
    return *this;
}

const State* StateLayer::Find(Symbol name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

Asset<const StateMachine> StateMachine::Define(const std::function<void(StateMachine&)>& describe) {
    const Asset<StateMachine> machine{new StateMachine};
    describe(*machine);
    // Waits until the description is done, as it takes pointers to states and entries that must
    // not move afterwards.
    for (StateLayer& layer : machine->layers) machine->Resolve(layer);
    return machine;
}

StateMachine& StateMachine::Smoothed(Symbol name, Symbol source, float seconds) {
    // The source must have been declared already, so each follower comes after its source, and
    // `MachineRun::Advance` can move them in list order.
    const std::size_t sourceIndex = IndexOf(source);
    // `parameters.size()` is the index that the new parameter is about to get, so this comes
    // before `Float` adds it.
    followers.push_back({parameters.size(), sourceIndex, seconds});
    return Float(name, parameters[sourceIndex].start);
}

StateLayer& StateMachine::AddLayer(Symbol maskRoot) {
    layers.emplace_back().maskRoot = maskRoot;
    return layers.back();
}

StateMachine& StateMachine::Declare(const std::vector<Symbol>& names, ParameterKind kind, float start) {
    for (const Symbol name : names) {
        // A name serves one parameter, whatever the kind. The test is inside the loop, so it also
        // finds a name that is given twice in one list.
        if (Find(name)) Refuse("already has a parameter", name);
        parameters.push_back({name, kind, start});
    }
    return *this;
}

std::optional<std::size_t> StateMachine::Find(Symbol parameter) const {
    const auto found = std::ranges::find(parameters, parameter, &Parameter::name);
    if (found == parameters.end()) return std::nullopt;
    return static_cast<std::size_t>(found - parameters.begin());
}

std::size_t StateMachine::IndexOf(Symbol parameter) const {
    const std::optional<std::size_t> index = Find(parameter);
    if (!index) Refuse("has no parameter", parameter);
    return *index;
}

void StateMachine::Resolve(StateLayer& layer) {
    if (layer.states.empty()) throw std::invalid_argument("A state machine has a layer without states");
    for (State& state : layer.states) {
        // May set the machine's skeleton, which the mask is checked against further down.
        Resolve(state.motion);
        if (!state.speedParameter.IsEmpty()) state.speedIndex = IndexOf(state.speedParameter);
        for (State::Transition& exit : state.exits) Resolve(exit, layer);
        for (State::Transition& entry : state.entries) {
            Resolve(entry, layer);
            // Keeps the order of the states and of their `FromAny` calls, which decides the entry
            // that is tried first.
            layer.entries.push_back(&entry);
        }
        for (const Symbol other : state.yieldsOnlyTo.value_or(std::vector<Symbol>{})) {
            if (!layer.Find(other)) Refuse("has no state", other);
        }
        // Takes the count so far, then adds its own: states with 2, 0 and 3 behaviours start at 0,
        // 2 and 2, and the count ends at 5.
        state.firstBehaviour = std::exchange(behaviourCount, behaviourCount + state.behaviours.size());
    }
    const bool hasMask = !layer.maskRoot.IsEmpty();
    // The clips of later layers have not been looked at yet, so a skeleton that they would bring
    // does not count here.
    if (hasMask && (!skeleton || skeleton->IndexOf(layer.maskRoot) < 0)) Refuse("has no bone", layer.maskRoot);
}

void StateMachine::Resolve(State::Transition& transition, StateLayer& layer) const {
    transition.target = &layer[transition.next];
    for (Condition::Clause& clause : transition.condition.clauses) {
        if (clause.test != Test::After && clause.test != Test::Ending) clause.index = IndexOf(clause.parameter);
    }
}

void StateMachine::Resolve(Motion& motion) {
    for (Motion::Axis& axis : motion.axes) axis.index = IndexOf(axis.parameter);
    for (Motion& part : motion.parts) Resolve(part);
    // A clip without frames, such as one that has tracks alone, asks for no skeleton.
    if (!motion.clip || !motion.clip->Data().frames) return;

    const Asset<const Skeleton>& own = motion.clip->Data().frames->skeleton;
    // Postures are mixed bone by bone and by index, so the clips that pose bones must share one
    // skeleton.
    if (skeleton && skeleton != own) Refuse("has another skeleton in the clip", motion.clip->Name());
    skeleton = own;
}

}  // namespace engine
