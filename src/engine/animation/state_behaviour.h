#pragma once

namespace engine {

class Animator;

/// Code that runs while an animator is in a state; `State::With` puts it there. Each animator has its own instance.
///
/// A state is entered when the fade into it begins, and left when the fade out of it begins, so only one state of a
/// layer acts at a time. A restart of the machine leaves no state.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnEnter(Animator&) {}
    /// Each frame, the first included.
    virtual void OnUpdate(Animator&) {}
    virtual void OnExit(Animator&) {}
};

}  // namespace engine
