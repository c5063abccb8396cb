/*
 * Passes an attack order on to OnShipAttack's listeners, EnemyFireable among them, as the target's
 * transform, and drops a null target.
 */
#include "ai/setup/BehaviorEventListener.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

void BehaviorEventListener::Describe(TypeBuilder<BehaviorEventListener>& type) {
    type.Method("ShipAttack", &BehaviorEventListener::ShipAttack);
}

void BehaviorEventListener::ShipAttack(Ref<SceneObject> target) {
    if (target && OnShipAttack.HasListeners())
        OnShipAttack.Raise(target->GetTransform());
}
