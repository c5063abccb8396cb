#pragma once

#include "engine/scene/Component.h"

/// The hit points of a vehicle or a prop: hits lower them, and at 0 it dies once.
class Health : public engine::Component {
public:
    float StartHealth = 100;

    /// Raised once when the health reaches 0.
    engine::Event<> OnDeath;

    /// Raised after every accepted hit.
    engine::Event<> OnHit;

    static void Describe(engine::TypeBuilder<Health>& type);

    float CurrentHealth() const { return currentHealth; }
    virtual bool IsAlive() const { return currentHealth > 0; }

    /// Lowers the health, not below 0; nothing once dead.
    void Damage(float amount);

    void ResetHealth();

protected:
    void OnWake() override { ResetHealth(); }
    virtual void OnHealthChanged() {}
    virtual void Death();

    float currentHealth = 0;
    bool died = false;
};
