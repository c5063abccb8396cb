/*
 * Adds the Http system, built on the world, to that world.
 */
#include "engine/net/NetModule.h"

#include "engine/net/Http.h"
#include "engine/scene/World.h"

namespace engine {

void InstallNet(World& world) {
    world.Add<Http>(world);
}

}
