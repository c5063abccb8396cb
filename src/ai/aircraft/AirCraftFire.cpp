/*
 * Looks up the owner's load once on creation, then uses it on the target at each tick, failing
 * when no load was found.
 */
#include "ai/aircraft/AirCraftFire.h"

#include "combat/weapons/IFireLoad.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void AirCraftFire::Describe(TypeBuilder<AirCraftFire>& type) {
    type.Field("Target", &AirCraftFire::Target);
}

void AirCraftFire::OnCreated() {
    load = GetOwner().Find<IFireLoad>();
}

TaskStatus AirCraftFire::OnTick() {
    if (!load)
        return TaskStatus::Failure;
    load->Use(Target.Get());
    return TaskStatus::Success;
}
