/*
 * Sends the unit to Goal at the start and again on each tick until it arrives, which is how a
 * moving target is followed.
 */
#include "engine/behavior/movement/Seek.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void Seek::Describe(TypeBuilder<Seek>& type) {
    type.Base<NavMovement>();
    type.Field("target", &Seek::target);
    type.Field("targetPosition", &Seek::targetPosition);
}

Vec3 Seek::Goal() const {
    const Ref<SceneObject> object = target.Get();
    // The point serves whenever `target` holds no object, also in the middle of a run.
    return object ? object->GetTransform().Position() : targetPosition.Get();
}

void Seek::OnStarted() {
    NavMovement::OnStarted();
    SetDestination(Goal());
}

TaskStatus Seek::OnTick() {
    if (HasArrived())
        return TaskStatus::Success;
    SetDestination(Goal());
    return TaskStatus::Running;
}

}
