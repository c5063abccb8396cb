#include "ai/tasks/TurretSelectTarget.h"

#include "engine/behavior/movement/Sight.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

void TurretSelectTarget::Describe(TypeBuilder<TurretSelectTarget>& type) {
    type.Field("usePhysics2D", &TurretSelectTarget::usePhysics2D);
    type.Field("targetObject", &TurretSelectTarget::targetObject);
    type.Field("secondaryObjects", &TurretSelectTarget::secondaryObjects);
    type.Field("ViewDistanceTarget", &TurretSelectTarget::ViewDistanceTarget);
    type.Field("ViewDistanceSecondary", &TurretSelectTarget::ViewDistanceSecondary);
    type.Field("targetTag", &TurretSelectTarget::targetTag);
    type.Field("objectLayerMask", &TurretSelectTarget::objectLayerMask);
    type.Field("ignoreLayerMask", &TurretSelectTarget::ignoreLayerMask);
    type.Field("fieldOfViewAngle", &TurretSelectTarget::fieldOfViewAngle);
    type.Field("viewDistance", &TurretSelectTarget::viewDistance);
    type.Field("offset", &TurretSelectTarget::offset);
    type.Field("targetOffset", &TurretSelectTarget::targetOffset);
    type.Field("angleOffset2D", &TurretSelectTarget::angleOffset2D);
    type.Field("returnedObject", &TurretSelectTarget::returnedObject);
    type.Field("returnedObjectSecondary", &TurretSelectTarget::returnedObjectSecondary);
    type.Field("TargetInSight", &TurretSelectTarget::TargetInSight);
}

void TurretSelectTarget::OnCreated() {
    if (ignoreLayerMask == LayerMask())
        ignoreLayerMask = GetWorld().GetLayers().Mask({"Ignore Raycast"});
}

void TurretSelectTarget::OnStarted() {
    if (ViewDistanceTarget.Get() == 0)
        ViewDistanceTarget.Set(viewDistance.Get());
    if (ViewDistanceSecondary.Get() == 0)
        ViewDistanceSecondary.Set(viewDistance.Get());
}

SightQuery TurretSelectTarget::Sight() const {
    SightQuery sight;
    sight.offset = offset.Get();
    sight.fieldOfViewAngle = fieldOfViewAngle.Get();
    sight.viewDistance = viewDistance.Get();
    sight.targetOffset = targetOffset.Get();
    sight.ignoreLayers = ignoreLayerMask;
    sight.flat = usePhysics2D;
    sight.angleOffset2D = angleOffset2D.Get();
    return sight;
}

TaskStatus TurretSelectTarget::OnTick() {
    viewDistance.Set(ViewDistanceTarget.Get());
    const SightQuery sight = Sight();
    Ref<SceneObject> seen;
    if (const std::string tag = targetTag.Get(); !tag.empty()) {
        if (const Ref<SceneObject> tagged = GetWorld().FindByTag(tag))
            seen = sight.Find(GetTransform(), *tagged);
    } else if (const Ref<SceneObject> object = targetObject.Get()) {
        seen = sight.Find(GetTransform(), *object);
    } else {
        seen = sight.Find(GetTransform(), objectLayerMask);
    }
    returnedObject.Set(seen);

    if (secondaryObjects.Exists()) {
        ObjectList& list = secondaryObjects.Items();
        for (size_t index = 0; index < list.size();) {
            if (!list[index]) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
                continue;
            }
            if (CheckSecondary(*list[index]))
                break;
            ++index;
        }
    }
    const bool inSight = static_cast<bool>(returnedObject.Get());
    TargetInSight.Set(inSight);
    return inSight ? TaskStatus::Success : TaskStatus::Running;
}

bool TurretSelectTarget::CheckSecondary(const SceneObject& object) {
    viewDistance.Set(ViewDistanceSecondary.Get());
    const Ref<SceneObject> secondary = Sight().Find(GetTransform(), object);
    returnedObjectSecondary.Set(secondary);
    const Ref<SceneObject> primary = returnedObject.Get();
    const Vec3 own = GetTransform().Position();
    if (secondary && primary) {
        if (SquaredLength(secondary->GetTransform().Position() - own) <
            SquaredLength(primary->GetTransform().Position() - own))
            returnedObject.Set(secondary);
    } else if (secondary) {
        returnedObject.Set(secondary);
    }
    return returnedObject.Get() && returnedObject.Get() == secondary;
}
