#pragma once

namespace KavoGame::Character::Effects {

/// A damped spring in one dimension. It needs a mass above 0, which its effects are given where they are placed.
class Spring {
public:
    /// Starts at rest, `startDistance` away from its middle.
    void Setup(float newMass, float startDistance, float strength, float newDamping) {
        mass = newMass;
        distance = startDistance;
        springConstant = strength;
        damping = newDamping;
        velocity = 0.f;
    }

    /// A change of velocity, whatever the mass.
    void AddForce(float force) { velocity += force; }

    /// Advances, and returns the distance from its middle.
    float Calculate(float seconds) {
        springForce = -springConstant * distance - velocity * damping;
        acceleration = springForce / mass;
        velocity += acceleration * seconds;
        distance += velocity * seconds;
        return distance;
    }

private:
    float mass = 0.f;
    float distance = 0.f;
    float springConstant = 0.f;
    float damping = 0.f;
    float acceleration = 0.f;
    float velocity = 0.f;
    float springForce = 0.f;
};

}  // namespace KavoGame::Character::Effects
