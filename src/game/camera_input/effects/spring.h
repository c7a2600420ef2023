#pragma once

namespace KavoGame::Character::Effects {

/// A damped spring in one dimension.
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

    /// Advances, and returns the distance from its middle. A spring without mass gives no motion.
    float Calculate(float seconds) {
        if (mass <= 0.f) return 0.f;
        const float springForce = -springConstant * distance - velocity * damping;
        velocity += springForce / mass * seconds;
        return distance += velocity * seconds;
    }

private:
    float mass = 0.f;
    float distance = 0.f;
    float springConstant = 0.f;
    float damping = 0.f;
    float velocity = 0.f;
};

}  // namespace KavoGame::Character::Effects
