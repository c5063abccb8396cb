/*
 * Registers the terrain and scatter components with the world's type registry.
 */
#include "engine/terrain/TerrainModule.h"

#include "engine/scene/World.h"
#include "engine/terrain/Scatter.h"
#include "engine/terrain/Terrain.h"

namespace engine {

void InstallTerrain(World& world) {
    world.Types().Add<Terrain, Scatter>();
}

}
