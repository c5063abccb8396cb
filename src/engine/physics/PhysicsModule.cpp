/*
 * Puts the Physics system into a world and registers the component types; Collider itself is left
 * out, as it is abstract and no object could hold one.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/physics/Body.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Walker.h"
#include "engine/physics/WheeledVehicle.h"
#include "engine/scene/World.h"

namespace engine {

void InstallPhysics(World& world) {
    world.Add<Physics>(world);
    world.Types().Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, TerrainCollider>();
    world.Types().Add<Body, WheeledVehicle, Walker, Cloth>();
}

}
