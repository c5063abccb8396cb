#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/behavior/tactical/Damageable.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class AudioSource;
}

/// The hit points of anything that can be hit in battle: hits lower them, a hit on a foe sounds the hit marker, and
/// at 0 the object dies once. Other components join OnHit and OnDeath; the behaviour trees' tactical tasks damage it
/// through Damageable.
class Health : public engine::Component, public engine::Damageable {
public:
    /// Runs once for each death, after the died flag is set.
    engine::Event<> OnDeath;

    /// Runs after every accepted hit, the killing one too.
    engine::Event<> OnHit;

    float StartHealth = 100;
    engine::Ref<engine::AudioClip> DestroySound;
    engine::Ref<engine::AudioSource> HitMarkerSound;
    engine::Ref<engine::Animator> HitMarkerAnimator;

    /// The vehicle that fired the last shell that hit.
    engine::Ref<engine::Transform> lastAttacker;

    static void Describe(engine::TypeBuilder<Health>& type);

    float CurrentHealth() const { return currentHealth; }
    bool HasDied() const { return hasDied; }

    void Damage(float amount) override { TakeDamage(amount); }
    bool IsAlive() const override { return currentHealth > 0; }

    virtual void ResetHealth();
    virtual void RecoverHealth(float amount);
    virtual void SetStartHealth(float amount);

    /// Never kills, and leaves the died flag alone.
    virtual void SetHealth(float value);

    /// Lowers the health, not below 0, and dies at 0; ignored once dead.
    virtual void TakeDamage(float amount);

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    virtual void OnHealthChanged() {}
    virtual void Death();

    /// For kinds that replace Death and still owe its listeners.
    void OnDeathCallBack() { OnDeath.Raise(); }

    float currentHealth = 0;
    bool hasDied = false;
};
