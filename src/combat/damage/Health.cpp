#include "combat/damage/Health.h"

using namespace engine;

void Health::Describe(TypeBuilder<Health>& type) {
    type.Field("StartHealth", &Health::StartHealth);
    type.Method("ResetHealth", &Health::ResetHealth);
}

void Health::Damage(float amount) {
    if (died)
        return;
    currentHealth = std::max(currentHealth - amount, 0.0f);
    OnHit.Raise();
    if (currentHealth > 0)
        OnHealthChanged();
    else
        Death();
}

void Health::ResetHealth() {
    currentHealth = StartHealth;
    died = false;
}

void Health::Death() {
    died = true;
    OnDeath.Raise();
}
