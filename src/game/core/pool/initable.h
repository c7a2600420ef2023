#pragma once

namespace KavoGame::GlobalComponent {

/// A component that prepares and resets itself as its object leaves and re-enters a pool. The pool tells only the
/// components of a template's root.
class IInitable {
public:
    /// The object has been taken: it is switched on and stands at the origin, and its taker has not placed it yet.
    virtual void Init() = 0;
    /// The object is going back: its before-return callbacks have run, and it is switched off.
    virtual void DeInit() = 0;

protected:
    ~IInitable() = default;
};

}  // namespace KavoGame::GlobalComponent
