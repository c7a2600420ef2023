#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/motion.h"
#include "engine/animation/state_behaviour.h"

// Describing what an animator plays:
//
//     StateMachine::Define([](StateMachine& machine) {
//         machine.Floats({"Speed"}).Bool("OnGround", true).Triggers({"Die"});
//         StateLayer& body = machine.Base();
//         body.Add("Move", Blended("Speed", {{0.f, idle}, {1.f, run}})).To("Fall", Off("OnGround"));
//         body.Add("Fall", fall).To("Land", On("OnGround"), 0.05f);
//         body.Add("Land", land).Then("Move");
//         body.Add("Dead", death).FromAny(On("Die"));
//     });
namespace engine {

namespace detail {
class MachineRun;
}

/// How long a change of state takes unless it says otherwise, in seconds.
inline constexpr float kDefaultFade = 0.15f;

enum class ParameterKind { Float, Int, Bool, Trigger };

/// Tests that must all hold; join them with `&&`.
struct Condition {
    enum class Test { Above, Below, Is, IsNot, After, Ending };
    struct Clause {
        Test test;
        Symbol parameter;
        float value = 0.f;
        std::size_t index = 0;  // found when the machine is complete
    };
    std::vector<Clause> clauses;
};

/// A bool or a trigger is set. The transition that is taken clears its triggers.
Condition On(Symbol parameter);
Condition Off(Symbol parameter);
Condition Above(Symbol parameter, float value);
Condition Below(Symbol parameter, float value);
Condition Is(Symbol parameter, int value);
Condition IsNot(Symbol parameter, int value);
/// The state has reached this phase.
Condition After(float phase);
/// The state is so near its end that the fade will finish with it.
Condition Ending();
Condition operator&&(Condition first, const Condition& second);

/// A motion and the ways into and out of it. States and parameters may be named before they are added.
class State {
public:
    /// Of a state's transitions, the first that holds is taken; a layer takes at most one a frame. They are tested from
    /// the moment that the state begins to fade in.
    State& To(Symbol next, Condition condition, float fade = kDefaultFade);
    State& Then(Symbol next, float fade = kDefaultFade) { return To(next, Ending(), fade); }
    /// A way in from every other state of the layer. These come before a state's own transitions, in the order in
    /// which their states were added, and silence the events of what they cut short.
    State& FromAny(Condition condition, float fade = kDefaultFade);
    /// Refuses every `FromAny` but those of these states.
    State& YieldsOnlyTo(std::vector<Symbol> states);

    State& Speed(float factor);
    /// Multiplies the speed by a parameter.
    State& SpeedFrom(Symbol parameter);
    State& Tagged(Symbol value);
    /// The head and body keep to the motion here, whatever the animator is told to look at.
    State& WithoutLooking();
    /// Gives each animator its own `Behaviour{arguments...}` for this state.
    template <class Behaviour, class... Arguments>
    State& With(Arguments... arguments) {
        behaviours.push_back([=] { return std::make_unique<Behaviour>(arguments...); });
        return *this;
    }

private:
    friend class StateLayer;
    friend class StateMachine;
    friend class detail::MachineRun;

    struct Transition {
        Symbol next;
        Condition condition;
        float fade;
        const State* target = nullptr;  // found when the machine is complete
    };

    State(Symbol stateName, Motion played) : name(stateName), motion(std::move(played)) {}

    Symbol name;
    Motion motion;
    Symbol tag;
    float speed = 1.f;
    Symbol speedParameter;
    std::optional<std::size_t> speedIndex;
    bool looks = true;
    std::vector<Transition> exits;
    std::vector<Transition> entries;
    std::optional<std::vector<Symbol>> yieldsOnlyTo;
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;
    std::size_t firstBehaviour = 0;  // among those of the whole machine
};

/// States of which one plays at a time. It starts in the first.
class StateLayer {
public:
    /// A state without a motion lets the layers below show. Throws if the name is taken.
    State& Add(Symbol name, Motion motion = {});
    /// A state that has been added; throws if there is none.
    State& operator[](Symbol name);
    /// Adds the same transition to several states that have been added.
    StateLayer& Link(const std::vector<Symbol>& from, Symbol to, const Condition& condition, float fade = kDefaultFade);

private:
    friend class StateMachine;
    friend class detail::MachineRun;

    const State* Find(Symbol name) const;

    Symbol maskRoot;
    std::deque<State> states;
    std::vector<const State::Transition*> entries;  // of all its states
};

/// Parameters and layers of states, shared by every animator that plays them.
class StateMachine {
public:
    /// Throws if what `describe` leaves names an unknown state or parameter, or mixes skeletons.
    static Asset<const StateMachine> Define(const std::function<void(StateMachine&)>& describe);
    StateMachine(const StateMachine&) = delete;

    /// Parameters that start at 0, or off.
    StateMachine& Floats(const std::vector<Symbol>& names) { return Declare(names, ParameterKind::Float); }
    StateMachine& Ints(const std::vector<Symbol>& names) { return Declare(names, ParameterKind::Int); }
    StateMachine& Bools(const std::vector<Symbol>& names) { return Declare(names, ParameterKind::Bool); }
    /// A trigger stays set until a transition takes it.
    StateMachine& Triggers(const std::vector<Symbol>& names) { return Declare(names, ParameterKind::Trigger); }
    /// Parameters that start at something else.
    StateMachine& Float(Symbol name, float start) { return Declare({name}, ParameterKind::Float, start); }
    StateMachine& Int(Symbol name, int start) { return Declare({name}, ParameterKind::Int, static_cast<float>(start)); }
    StateMachine& Bool(Symbol name, bool start) { return Declare({name}, ParameterKind::Bool, start ? 1.f : 0.f); }
    /// A float that follows an earlier parameter in about `seconds`: for a blend by a value that the game sets
    /// abruptly.
    StateMachine& Smoothed(Symbol name, Symbol source, float seconds);

    /// Layer 0: the whole skeleton, and the only source of root motion.
    StateLayer& Base() { return layers.front(); }
    /// Throws if there is no such layer.
    StateLayer& Layer(int index) { return layers.at(static_cast<std::size_t>(index)); }
    /// The next layer, which overrides `maskRoot` and the bones that hang from it. That bone faces where the layer's
    /// clips have it face in the model's space, so a gun stays on target however the hips swing.
    StateLayer& AddLayer(Symbol maskRoot);

    /// That of its clips; null if none has postures.
    const Asset<const Skeleton>& ClipSkeleton() const { return skeleton; }

private:
    friend class detail::MachineRun;

    struct Parameter {
        Symbol name;
        ParameterKind kind;
        float start;
    };
    struct Follower {
        std::size_t index;
        std::size_t source;
        float seconds;
    };

    StateMachine() : layers(1) {}
    StateMachine& Declare(const std::vector<Symbol>& names, ParameterKind kind, float start = 0.f);
    std::optional<std::size_t> Find(Symbol parameter) const;
    std::size_t IndexOf(Symbol parameter) const;
    void Resolve(StateLayer& layer);
    void Resolve(State::Transition& transition, StateLayer& layer) const;
    void Resolve(Motion& motion);

    std::vector<Parameter> parameters;
    std::vector<Follower> followers;
    std::deque<StateLayer> layers;
    Asset<const Skeleton> skeleton;
    std::size_t behaviourCount = 0;
};

}  // namespace engine
