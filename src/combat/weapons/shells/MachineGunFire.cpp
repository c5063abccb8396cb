/*
 * Sequences a burst from bullets that it keeps and reuses. OnEnabled resets the count and joins
 * the bullets' callbacks, SetProjectile lines the bullets up and starts the routine, and the
 * routine switches them on one by one. Each spent bullet reports to BulletDestroyed, and the last
 * report returns the container to the pool. The container's own timer from the base class also
 * ends the burst.
 */
#include "combat/weapons/shells/MachineGunFire.h"

#include "combat/weapons/shells/MachineGunBullet.h"
#include "core/utility/UtilityFunctions.h"

using namespace engine;
using Taldorin::Utility::UtilityFunctions;

void MachineGunFire::Describe(TypeBuilder<MachineGunFire>& type) {
    type.Base<Projectile>();
    type.Field("burstFire", &MachineGunFire::burstFire);
    type.Field("burstSpeed", &MachineGunFire::burstSpeed);
    type.Method("BulletDestroyed", &MachineGunFire::BulletDestroyed);
}

void MachineGunFire::OnEnabled() {
    Projectile::OnEnabled();
    bulletsDestroyed = 0;
    // Joined anew at every enabling, because SelfDestruct clears these callbacks.
    for (const Ref<MachineGunBullet>& bullet : burstFire)
        if (bullet)
            bullet->OnDestroy = {this, &MachineGunFire::BulletDestroyed};
}

void MachineGunFire::SetProjectile(Ref<Transform> start, Vec3 target, float dam, bool useDamageRadius,
                                   HitCallback /*callback*/) {
    Transform& own = GetTransform();
    if (SquaredLength(target - own.Position()) > 0)
        own.LookAt(target);
    for (const Ref<MachineGunBullet>& bullet : burstFire) {
        if (!bullet)
            continue;
        Transform& each = bullet->GetTransform();
        bullet->PlaceAt(own.Position());
        // Looking at its own position would give a bullet no direction, so it keeps its heading
        // then.
        if (SquaredLength(target - each.Position()) > 0)
            each.LookAt(target);
        // Bullets take the container's layer, so that they meet the same things as the shell the
        // weapon fired.
        UtilityFunctions::SetLayerRecursively(bullet->GetOwner(), GetOwner().Layer());
    }
    StartRoutine(DoBurstFire(start, target, dam, useDamageRadius));
}

Routine MachineGunFire::DoBurstFire(Ref<Transform> start, Vec3 target, float dam, bool useDamageRadius) {
    // Walks a copy, since the routine is suspended between bullets and a change to burstFire
    // meanwhile would invalidate the loop.
    for (const Ref<MachineGunBullet>& bullet : std::vector(burstFire)) {
        // The muzzle is read again for every bullet, so the burst follows a moving gun, while the
        // aim point stays the one given at the start.
        if (start)
            GetTransform().SetPosition(start->Position());
        if (bullet) {
            if (start)
                bullet->PlaceAt(start->Position());
            // Switched on before it is aimed: enabling clears the hit flag and starts the timer
            // for this shot.
            bullet->GetOwner().SetActive(true);
            bullet->SetProjectile(start, target, dam, useDamageRadius, nullptr);
        }
        // With five bullets at 0.15 seconds the last one leaves 0.6 seconds after the first. An
        // empty slot still takes its wait.
        co_await Seconds(burstSpeed);
    }
}

void MachineGunFire::BulletDestroyed() {
    if (++bulletsDestroyed == static_cast<int>(burstFire.size()))
        SelfDestruct();
}

void MachineGunFire::SelfDestruct() {
    for (const Ref<MachineGunBullet>& bullet : burstFire)
        if (bullet) {
            // Unhooked before the bullet is switched off, so that it cannot report to a container
            // that has left play.
            bullet->OnDestroy = nullptr;
            bullet->GetOwner().SetActive(false);
        }
    Projectile::SelfDestruct();
}
