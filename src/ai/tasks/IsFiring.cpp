/*
 * Looks up the weapon load once, on creation, and asks it at every tick; without a load the
 * condition fails.
 */
#include "ai/tasks/IsFiring.h"

#include "combat/weapons/IFireLoad.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void IsFiring::OnCreated() {
    load = GetOwner().Find<IFireLoad>();
}

TaskStatus IsFiring::OnTick() {
    return load && load->IsFiring() ? TaskStatus::Success : TaskStatus::Failure;
}
