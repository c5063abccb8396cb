/*
 * Flies one bullet of a burst and reports its end through OnDestroy instead of despawning. The
 * muzzle flash is detached from the bullet on waking and moved to the muzzle at each shot. Contact
 * handling is the base's, which ends in the SelfDestruct below.
 */
#include "combat/weapons/shells/MachineGunBullet.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

using namespace engine;

void MachineGunBullet::Describe(TypeBuilder<MachineGunBullet>& type) {
    type.Base<StraightShell>();
}

void MachineGunBullet::OnWake() {
    StraightShell::OnWake();
    // Takes the first emitter found below a child, even an inactive one; without one the bullet
    // simply flies with no flash.
    for (SceneObject* child : GetOwner().Children())
        if ((muzzleFlash = child->FindInChildren<ParticleEmitter>(Search::IncludeInactive)))
            break;
    // Kept outside the bullet, so that the flash is not switched off along with a bullet that hits
    // early.
    if (muzzleFlash)
        if (const Ref<SceneObject> pool = GetWorld().FindByTag("ParticlePool"))
            muzzleFlash->GetOwner().SetParent(pool->GetTransform());
}

void MachineGunBullet::SetProjectile(Ref<Transform> start, Vec3 target, float dam, bool useDamageRadius,
                                     HitCallback callback) {
    StraightShell::SetProjectile(start, target, dam, useDamageRadius, std::move(callback));
    if (muzzleFlash && start) {
        muzzleFlash->GetTransform().SetPosition(start->Position());
        // Parented to the muzzle so that the flash moves with the gun while it plays.
        muzzleFlash->GetOwner().SetParent(start);
        muzzleFlash->Play();
    }
}

void MachineGunBullet::OnContact(const Contact& contact) {
    // The same test as in the base, made before the base sets hasHit, so a shot that touches
    // several colliders is logged once.
    if (!hasHit && IsRunning())
        LogInfo("Collision with: {}", contact.other.GetOwner().Root().Name());
    Projectile::OnContact(contact);
}

void MachineGunBullet::SelfDestruct() {
    // The timer of a spent bullet must not call again while it waits for the next burst.
    CancelCalls("SelfDestruct");
    GetOwner().SetActive(false);
    // Told last, when the bullet is already off, because the report of the final bullet makes the
    // burst leave play.
    if (OnDestroy)
        OnDestroy();
}
