#include "ai/tasks/TankAttack.h"

#include "engine/behavior/movement/Sight.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

void TankAttack::Describe(TypeBuilder<TankAttack>& type) {
    type.Base<ShipAttack>();
    type.Field("minimalAttackDistance", &TankAttack::minimalAttackDistance);
    type.Field("maximalAttackDistance", &TankAttack::maximalAttackDistance);
    type.Field("ignoreLayerMask", &TankAttack::ignoreLayerMask);
}

void TankAttack::OnCreated() {
    if (ignoreLayerMask == LayerMask())
        ignoreLayerMask = GetWorld().GetLayers().Mask({"Ignore Raycast"});
    ShipAttack::OnCreated();
}

Ref<SceneObject> TankAttack::Pick() {
    // The first candidate that still exists; none at all from an empty list.
    Ref<SceneObject> pick;
    for (const Ref<SceneObject>& each : objects)
        if (each) {
            pick = each;
            break;
        }
    if (!pick)
        return nullptr;
    SightQuery sight;
    sight.fieldOfViewAngle = 360;
    sight.viewDistance = maximalAttackDistance.Get();
    sight.ignoreLayers = ignoreLayerMask;
    lastDistance = SquaredDistanceTo(*pick);
    objectdistance.clear();
    for (const Ref<SceneObject>& each : objects) {
        if (!each)
            continue;
        const float distance = objectdistance.emplace_back(SquaredDistanceTo(*each));
        if (distance < lastDistance && distance > minimalAttackDistance.Get() &&
            distance < maximalAttackDistance.Get() && sight.Find(GetTransform(), *each)) {
            pick = each;
            lastDistance = distance;
        }
    }
    return pick;
}
