#include "combat/weapons/shells/TurretGrenade.h"

#include "combat/weapons/shells/ShellFlight.h"
#include "core/events/EventManager.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

using namespace engine;
using Taldorin::Utility::UtilityFunctions;

void TurretGrenade::Describe(TypeBuilder<TurretGrenade>& type) {
    type.Base<Projectile>();
    type.Field("GrenadeClusterPrefab", &TurretGrenade::GrenadeClusterPrefab);
    type.Field("ClusterDamageMultiplier", &TurretGrenade::ClusterDamageMultiplier);
    type.Field("CompleteSpeed", &TurretGrenade::CompleteSpeed);
}

void TurretGrenade::OnWake() {
    rigidbody = GetOwner().Find<Body>();
}

void TurretGrenade::OnEnabled() {
    Projectile::OnEnabled();
    if (rigidbody)
        rigidbody->Halt();
    speed = CompleteSpeed;
}

void TurretGrenade::SetProjectile(Ref<Transform> start, Vec3 target, float dam, bool useDamageRadius,
                                  HitCallback callback) {
    Projectile::SetProjectile(start, target, dam, useDamageRadius, std::move(callback));
    startpos = start ? start->Position() : GetTransform().Position();
    if (SquaredLength(target - GetTransform().Position()) > 0)
        GetTransform().LookAt(target);
    StopTween(tween);
    tween = ShellFlight::SlowDown(*this, &TurretGrenade::speed, CompleteSpeed);
}

void TurretGrenade::OnPhysicsStep() {
    ShellFlight::Fly(*this, rigidbody, speed, startpos);
}

void TurretGrenade::OnContact(const Contact& contact) {
    if (hasHit || !IsRunning())
        return;
    Transform& touched = contact.other.GetTransform();
    for (int index = 0; index < ClusterCount && GrenadeClusterPrefab; ++index) {
        const Ref<SceneObject> bomblet = EventManager::RequestSpawnProjectile(GrenadeClusterPrefab);
        const Ref<Projectile> cluster = bomblet ? bomblet->Find<Projectile>() : nullptr;
        if (!cluster)
            continue;
        UtilityFunctions::SetLayerRecursively(*bomblet, GetOwner().Layer());
        cluster->PlaceAt(GetTransform().Position());
        cluster->SetProjectile(touched, touched.Position(), damage * ClusterDamageMultiplier, true, nullptr);
        // The bomblets are the grenade's firer's, not the thing they burst on.
        cluster->SetOrigin(shipOrigin);
    }
    Projectile::OnContact(contact);
}

void TurretGrenade::SelfDestruct() {
    if (rigidbody)
        rigidbody->Halt();
    Projectile::SelfDestruct();
}
