/*
 * Turns the first hit of a straight shell into a burst of smaller projectiles, then lets the base
 * class handle the contact itself. Each bomblet is requested through the event manager, set up
 * from the grenade's own layer, place, damage and firer, and from then on flies by its own code.
 */
#include "combat/weapons/shells/TurretGrenade.h"

#include "core/events/EventManager.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

using namespace engine;
using Taldorin::Utility::UtilityFunctions;

void TurretGrenade::Describe(TypeBuilder<TurretGrenade>& type) {
    type.Base<StraightShell>();
    type.Field("GrenadeClusterPrefab", &TurretGrenade::GrenadeClusterPrefab);
    type.Field("ClusterDamageMultiplier", &TurretGrenade::ClusterDamageMultiplier);
}

void TurretGrenade::OnContact(const Contact& contact) {
    // A contact that arrives once hasHit is set, or while the grenade is not running, spawns no
    // second burst.
    if (hasHit || !IsRunning())
        return;
    Transform& touched = contact.other.GetTransform();
    // Without a prefab the loop does not run at all, and the grenade then hits like a plain shell.
    for (int index = 0; index < ClusterCount && GrenadeClusterPrefab; ++index) {
        const Ref<SceneObject> bomblet = EventManager::RequestSpawnProjectile(GrenadeClusterPrefab);
        const Ref<Projectile> cluster = bomblet ? bomblet->Find<Projectile>() : nullptr;
        // A spawn that fails, or one without a Projectile, costs only that bomblet; the loop goes
        // on to the next.
        if (!cluster)
            continue;
        UtilityFunctions::SetLayerRecursively(*bomblet, GetOwner().Layer());
        cluster->PlaceAt(GetTransform().Position());
        // At the default multiplier a grenade of 40 damage gives each bomblet 20.
        cluster->SetProjectile(touched, touched.Position(), damage * ClusterDamageMultiplier, true, nullptr);
        // The bomblets are the grenade's firer's, not the thing they burst on.
        cluster->SetOrigin(shipOrigin);
    }
    Projectile::OnContact(contact);
}

void TurretGrenade::SelfDestruct() {
    if (rbody)
        rbody->Halt();
    Projectile::SelfDestruct();
}
