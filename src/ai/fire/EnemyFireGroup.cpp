/*
 * Gives the enemies' weapon groups their shells and turns their guns, leaving the decision to fire
 * to the derived groups.
 */
#include "ai/fire/EnemyFireGroup.h"

#include "combat/weapons/Gun.h"
#include "core/events/EventManager.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <cmath>

using namespace engine;

void EnemyFireGroup::Describe(TypeBuilder<EnemyFireGroup>& type) {
    type.Base<Fireable>();
}

Ref<SceneObject> EnemyFireGroup::SpawnProjectile() {
    if (!shell)
        return nullptr;
    const Ref<SceneObject> pooled = EventManager::RequestSpawnProjectile(shell);
    // When the pool hands out nothing, the spawn falls back on Fireable's own way.
    if (!pooled)
        return Fireable::SpawnProjectile();
    SetLayer(*pooled);
    return pooled;
}

void EnemyFireGroup::SetLayer(SceneObject& object) {
    Taldorin::Utility::UtilityFunctions::SetLayerRecursively(object, GetWorld().GetLayers().Index("EnemyFire"));
}

void EnemyFireGroup::TurnGuns(Vec3 point) {
    const Vec3 offset = point - GetTransform().Position();
    // Yaw is measured from +Z towards +X, in degrees: a point due +X gives 90. Height is ignored,
    // and the guns share one yaw taken from the group's position.
    const float yaw = std::atan2(offset.x, offset.z) * 57.29578f;
    for (const Ref<Gun>& gun : Guns)
        if (gun)
            gun->Rotate(yaw);
}
