#pragma once

namespace game {

/// A mission's enemy on foot, as the hero's blows and presence reach it.
class IHuman {
public:
    virtual void Attacked() = 0;
    /// The hero has come within arm's length, and has left it.
    virtual void DoSensor() = 0;
    virtual void EndSensor() = 0;

protected:
    ~IHuman() = default;
};

}  // namespace game
