/*
 * Registers the pool lookup and the pool component with a world.
 */
#include "engine/pool/PoolModule.h"

#include "engine/pool/SpawnPool.h"
#include "engine/scene/World.h"

namespace engine {

void InstallPools(World& world) {
    world.Add<SpawnPools>();
    world.Types().Add<SpawnPool>();
}

}
