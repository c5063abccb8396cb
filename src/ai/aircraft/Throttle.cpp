/*
 * Works the throttle of the owner's AirCraftController a little each tick, and keeps running until
 * the target or the controller is missing.
 */
#include "ai/aircraft/Throttle.h"

#include "ai/aircraft/AirCraftController.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void Throttle::Describe(TypeBuilder<Throttle>& type) {
    type.Field("Target", &Throttle::Target);
    type.Field("DistanceToDeAccelerate", &Throttle::DistanceToDeAccelerate);
    type.Field("ForceThrottle", &Throttle::ForceThrottle);
}

void Throttle::OnCreated() {
    aircraft = GetOwner().Find<AirCraftController>();
}

TaskStatus Throttle::OnTick() {
    const Ref<Transform> target = Target.Get();
    if (!target || !aircraft)
        return TaskStatus::Failure;
    // ForceThrottle overrides the distance. The comparison is strict, so a DistanceToDeAccelerate
    // of 0 never closes the throttle.
    if (!ForceThrottle.Get() && Distance(target->Position(), GetTransform().Position()) < DistanceToDeAccelerate)
        aircraft->DeAccelerate();
    else
        aircraft->Accelerate();
    return TaskStatus::Running;
}
