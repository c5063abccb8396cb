#pragma once

namespace engine {

/// What the tactical tasks can hurt. A component that implements it, such as a unit's health, is found on the
/// target's object like any other component.
class Damageable {
public:
    virtual ~Damageable() = default;

    virtual void Damage(float amount) = 0;
    virtual bool IsAlive() const = 0;
};

}
