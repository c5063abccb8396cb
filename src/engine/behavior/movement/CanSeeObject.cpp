/*
 * Builds a SightQuery from the task's fields on each tick and asks it about one given target or
 * about whole layers. The answer goes to `returnedObject` and decides the status, so no state of
 * its own passes from one tick to the next.
 */
#include "engine/behavior/movement/CanSeeObject.h"

#include "engine/behavior/movement/Sight.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void CanSeeObject::Describe(TypeBuilder<CanSeeObject>& type) {
    type.Field("targetObject", &CanSeeObject::targetObject);
    type.Field("objectLayers", &CanSeeObject::objectLayers);
    type.Field("fieldOfViewAngle", &CanSeeObject::fieldOfViewAngle);
    type.Field("viewDistance", &CanSeeObject::viewDistance);
    type.Field("offset", &CanSeeObject::offset);
    type.Field("targetOffset", &CanSeeObject::targetOffset);
    type.Field("ignoreLayers", &CanSeeObject::ignoreLayers);
    type.Field("returnedObject", &CanSeeObject::returnedObject);
}

TaskStatus CanSeeObject::OnTick() {
    const SightQuery sight{offset.Get(), fieldOfViewAngle.Get(), viewDistance.Get(), targetOffset.Get(), ignoreLayers};
    const Ref<SceneObject> target = targetObject.Get();
    // A target that is set rules out the layer search: while it is hidden the task fails, even
    // with something on `objectLayers` in view.
    const Ref<SceneObject> seen =
        target ? sight.Find(GetTransform(), *target) : sight.Find(GetTransform(), objectLayers);
    // Written on failure too, so that an earlier sighting does not linger.
    returnedObject.Set(seen);
    return seen ? TaskStatus::Success : TaskStatus::Failure;
}

}
