/*
 * Registers the mount's members by name and, on request, stops the physics from moving the bodies
 * below it.
 */
#include "combat/vehicles/FlagSpawner.h"

#include "engine/physics/Body.h"
#include "engine/physics/Cloth.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void FlagSpawner::Describe(TypeBuilder<FlagSpawner>& type) {
    type.Field("flag", &FlagSpawner::flag);
    type.Field("FlagPrefab", &FlagSpawner::FlagPrefab);
    type.Field("DefaultFlag", &FlagSpawner::DefaultFlag);
    type.Method("SpawnFlag", &FlagSpawner::SpawnFlag);
    type.Method("DisableFlagPhysics", &FlagSpawner::DisableFlagPhysics);
}

void FlagSpawner::DisableFlagPhysics() {
    // Inactive children are included, so a body switched on later is already kinematic.
    for (const Ref<Body>& body : GetOwner().FindAllInChildren<Body>(Search::IncludeInactive))
        body->SetKinematic(true);
}
