#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

class Health;

/// The base of every shell: a pooled object with a swept body. A weapon group places it at a muzzle and hands it
/// its aim, damage and hit callback; the kind decides how it flies. The first thing that it touches takes the
/// damage when it has a Health, with a hit or a destroy effect and sound, optionally a blast round about, and the
/// shell goes back to the pool; a timer returns one that hits nothing.
class Projectile : public engine::Component, public engine::ContactListener {
public:
    float damage = 0;
    float selfDestructTime = 10;
    bool UseDamageRadius = true;
    float DamageRadius = 5;
    engine::Ref<engine::SceneObject> HitFX;
    engine::Ref<engine::SceneObject> DestroyFX;
    engine::Ref<engine::AudioClip> HitClip;
    engine::Ref<engine::AudioClip> DestroyClip;

    /// Kept for the templates; nothing pushes with them.
    float AddExplosionForce = 0;
    float ExplosionRadius = 0;

    using HitCallback = engine::Callback<void(engine::Vec3)>;

    static void Describe(engine::TypeBuilder<Projectile>& type);

    /// The start is the muzzle (its root is the firer) or, for homing kinds, the target; either may be absent.
    virtual void SetProjectile(engine::Ref<engine::Transform> start, engine::Vec3 target, float dam,
                               bool useDamageRadius, HitCallback callback);

    /// Names the vehicle that a hit names as its attacker, where the start of the shot is not that vehicle's.
    void SetOrigin(engine::Ref<engine::Transform> vehicle) { shipOrigin = vehicle; }
    engine::Ref<engine::Transform> Origin() const { return shipOrigin; }

    /// Puts the shell where a shot begins, without sweeping it there from where the pool left it.
    void PlaceAt(engine::Vec3 position);

    /// Shows an effect from the pool where the shell is.
    virtual void PlayFX(engine::Ref<engine::SceneObject> fx);

    /// Leaves play at once; others use it to clear the field.
    void DoSelfDestruct() { SelfDestruct(); }
    virtual void SelfDestruct();

    /// Damages once every other Health in reach, on the layers that the shell meets, sparing the firer.
    void RadialDamage(engine::Ref<Health> healthHitObj);

    void OnContact(const engine::Contact& contact) override;

protected:
    void OnEnabled() override;

    engine::Ref<engine::Transform> shipOrigin;
    HitCallback onHitEnemyCallback;

    /// One hit for each shot, however many colliders it touched in the step.
    bool hasHit = false;
};
