#include "ai/tasks/TankAttack.h"

#include "engine/behavior/movement/Sight.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <algorithm>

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
    lastDistance = SquaredDistanceTo(*pick);
    // The nearest candidate that is nearer than the first, within the band and in sight, and of equals the earliest.
    // Those nearer than the first are tried nearest first, so that the sight, the costly part, is tested only until
    // one is seen.
    objectdistance.clear();
    nearestFirst.clear();
    for (size_t index = 0; index < objects.size(); ++index) {
        if (!objects[index])
            continue;
        const float distance = objectdistance.emplace_back(SquaredDistanceTo(*objects[index]));
        if (distance < lastDistance && distance > minimalAttackDistance.Get() && distance < maximalAttackDistance.Get())
            nearestFirst.emplace_back(distance, index);
    }
    std::ranges::sort(nearestFirst);
    SightQuery sight;
    sight.fieldOfViewAngle = 360;
    sight.viewDistance = maximalAttackDistance.Get();
    sight.ignoreLayers = ignoreLayerMask;
    for (const auto& [distance, index] : nearestFirst)
        if (sight.Find(GetTransform(), *objects[index])) {
            lastDistance = distance;
            return objects[index];
        }
    return pick;
}
