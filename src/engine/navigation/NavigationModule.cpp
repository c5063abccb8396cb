/*
 * Adds the Navigation system to a world, then registers the surface and agent types.
 */
#include "engine/navigation/NavigationModule.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/World.h"

namespace engine {

void InstallNavigation(World& world) {
    world.Add<Navigation>(world);
    world.Types().Add<NavMeshSurface, NavAgent>();
}

}
