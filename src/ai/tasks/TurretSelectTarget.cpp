/*
 * Each tick searches for the primary target, then lets the listed secondary objects compete with
 * it on distance. The winner ends up in `returnedObject`, which also decides the task's status.
 * Both searches share the inherited `viewDistance`, which is overwritten with the right range
 * before each sight query is built.
 */
#include "ai/tasks/TurretSelectTarget.h"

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
    DescribeSight(type);
    type.Field("angleOffset2D", &TurretSelectTarget::angleOffset2D);
    type.Field("returnedObject", &TurretSelectTarget::returnedObject);
    type.Field("returnedObjectSecondary", &TurretSelectTarget::returnedObjectSecondary);
    type.Field("TargetInSight", &TurretSelectTarget::TargetInSight);
}

void TurretSelectTarget::OnCreated() {
    IgnoreRaycastLayerByDefault(GetWorld());
}

void TurretSelectTarget::OnStarted() {
    // A range of 0 means "use the general view distance". It has to be copied here, because OnTick
    // overwrites `viewDistance` on its first run.
    if (ViewDistanceTarget.Get() == 0)
        ViewDistanceTarget.Set(viewDistance.Get());
    if (ViewDistanceSecondary.Get() == 0)
        ViewDistanceSecondary.Set(viewDistance.Get());
}

SightQuery TurretSelectTarget::Sight() const {
    SightQuery sight = SightFields::Sight();
    sight.flat = usePhysics2D;
    sight.angleOffset2D = angleOffset2D.Get();
    return sight;
}

TaskStatus TurretSelectTarget::OnTick() {
    viewDistance.Set(ViewDistanceTarget.Get());
    const SightQuery sight = Sight();
    Ref<SceneObject> seen;
    // A tag that is set rules out the other two ways: if no object bears it, `seen` stays null and
    // `targetObject` is not tried.
    if (const std::string tag = targetTag.Get(); !tag.empty()) {
        if (const Ref<SceneObject> tagged = GetWorld().FindByTag(tag))
            seen = sight.Find(GetTransform(), *tagged);
    } else if (const Ref<SceneObject> object = targetObject.Get()) {
        seen = sight.Find(GetTransform(), *object);
    } else {
        seen = sight.Find(GetTransform(), objectLayerMask);
    }
    // Stored even when null, which clears the find of the tick before; CheckSecondary compares
    // against this value.
    returnedObject.Set(seen);

    if (secondaryObjects.Exists()) {
        ObjectList& list = secondaryObjects.Items();
        for (size_t index = 0; index < list.size();) {
            if (!list[index]) {
                // Erasing moves the next entry to the same index, so the index stays: in [null,
                // A], A is checked at 0.
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
                continue;
            }
            // The first secondary object that wins ends the search. With the primary at 50 and
            // secondaries at 40 and 30, the one at 40 is taken and the one at 30 is not compared.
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
    // Also true when the secondary object is the primary one itself: the distances are equal,
    // nothing is replaced, and the two references match.
    return returnedObject.Get() && returnedObject.Get() == secondary;
}
