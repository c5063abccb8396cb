/*
 * Carries a shot from the pool and back. Enabling resets the hit flag and starts the timer,
 * SetProjectile then stores the firer, damage and callback, and the first contact deals the
 * damage, shows the effect, spreads the blast and ends the shell. Contact and timer both end in
 * the virtual SelfDestruct, so a derived shell can add its own clearing up there.
 */
#include "combat/weapons/shells/Projectile.h"

#include "combat/damage/Health.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

using namespace engine;
using Taldorin::Audio::AudioManager;

namespace {

constexpr float HitVolume = 0.1f;
constexpr float DestroyVolume = 0.5f;

// Looks on the touched object, then on its root, then up through its parents. The root comes
// before the objects between, so a vehicle's main Health wins over that of a part whose child was
// touched.
Ref<Health> HealthOf(SceneObject& touched) {
    if (const Ref<Health> own = touched.Find<Health>())
        return own;
    if (const Ref<Health> root = touched.Root().Find<Health>())
        return root;
    return touched.FindInParents<Health>();
}

}

void Projectile::Describe(TypeBuilder<Projectile>& type) {
    type.Field("damage", &Projectile::damage);
    type.Field("selfDestructTime", &Projectile::selfDestructTime);
    type.Field("UseDamageRadius", &Projectile::UseDamageRadius);
    type.Field("DamageRadius", &Projectile::DamageRadius);
    type.Field("HitFX", &Projectile::HitFX);
    type.Field("DestroyFX", &Projectile::DestroyFX);
    type.Field("HitClip", &Projectile::HitClip);
    type.Field("DestroyClip", &Projectile::DestroyClip);
    type.Field("AddExplosionForce", &Projectile::AddExplosionForce);
    type.Field("ExplosionRadius", &Projectile::ExplosionRadius);
    // The name must match the one given to CallAfter and CancelCalls. DoSelfDestruct forwards to
    // the virtual method, so the timer reaches the derived version.
    type.Method("SelfDestruct", &Projectile::DoSelfDestruct);
}

void Projectile::OnEnabled() {
    // A call left from the last use would otherwise cut the new shot short.
    CancelCalls();
    hasHit = false;
    CallAfter(selfDestructTime, "SelfDestruct");
}

void Projectile::SetProjectile(Ref<Transform> start, Vec3 /*target*/, float dam, bool useDamageRadius,
                               HitCallback callback) {
    damage = dam;
    // Takes the whole vehicle rather than the muzzle, so that RadialDamage can spare all its
    // parts. Without a start there is no attacker to name and nobody is spared.
    shipOrigin = start ? Ref<Transform>(start->Root()) : nullptr;
    onHitEnemyCallback = std::move(callback);
    UseDamageRadius = useDamageRadius;
}

void Projectile::PlaceAt(Vec3 position) {
    GetTransform().SetPosition(position);
    // The body has a position of its own; moved with the transform alone, it could sweep across
    // the field and hit things on the way.
    if (const Ref<Body> body = GetOwner().Find<Body>())
        body->Teleport(position);
}

void Projectile::PlayFX(Ref<SceneObject> fx) {
    if (!fx)
        return;
    if (const Ref<SceneObject> effect = EventManager::RequestSpawnProjectile(fx))
        effect->GetTransform().SetPosition(GetTransform().Position());
}

void Projectile::SelfDestruct() {
    // Keeps the timer from ending a shell that already waits in the pool.
    CancelCalls("SelfDestruct");
    EventManager::DespawnProjectile(GetOwner());
    // A shell that no pool handed out, such as a plain copy, is removed instead.
    if (GetOwner().IsActive())
        GetOwner().Destroy();
}

void Projectile::OnContact(const Contact& contact) {
    if (hasHit || !IsRunning())
        return;
    // Set before any damage is dealt, so that a further contact in the same step, or one caused by
    // the damage, is ignored.
    hasHit = true;
    const Ref<Health> health = HealthOf(contact.other.GetOwner());
    if (health) {
        // Named before the damage, so that whoever hears of the hit or the death knows who fired.
        health->lastAttacker = shipOrigin;
        health->TakeDamage(damage);
        if (onHitEnemyCallback)
            onHitEnemyCallback(contact.point);
        // The sound goes with the effect: without a HitFX, the HitClip is not played either.
        if (HitFX) {
            PlayFX(HitFX);
            AudioManager::Instance().PlayOneShot(HitClip, HitVolume, SoundType::UI, 1);
        }
    } else if (DestroyFX) {
        PlayFX(DestroyFX);
        AudioManager::Instance().PlayOneShot(DestroyClip, DestroyVolume, SoundType::UI, 1);
    }
    // The blast and the effects read the shell's position, so they must come before SelfDestruct
    // gives it back. The Health passed on may be null when the shell struck plain scenery.
    if (UseDamageRadius)
        RadialDamage(health);
    SelfDestruct();
}

void Projectile::RadialDamage(Ref<Health> healthHitObj) {
    Physics& physics = GetWorld().Get<Physics>();
    const LayerMask reach = physics.LayersMeeting(GetOwner().Layer());
    // Starts with the Health that took the direct hit, so the blast does not damage it twice. A
    // null entry does no harm, as null is rejected before the list is searched.
    std::vector<Ref<Health>> damaged{healthHitObj};
    for (const Ref<Collider>& collider : physics.Overlap(GetTransform().Position(), DamageRadius, reach)) {
        if (!collider || collider->IsTrigger())
            continue;
        SceneObject& object = collider->GetOwner();
        // Spares every collider below the firer's root, so a shot that bursts close by does not
        // hurt its own vehicle.
        if (shipOrigin && object.IsUnder(shipOrigin->GetOwner()))
            continue;
        const Ref<Health> health = object.FindInParents<Health>();
        // A vehicle with three colliders in reach and one Health is found three times but damaged
        // once.
        if (!health || std::ranges::find(damaged, health) != damaged.end())
            continue;
        // The full damage, whatever the distance from the centre.
        health->TakeDamage(damage);
        damaged.push_back(health);
    }
}
