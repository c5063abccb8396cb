#pragma once

namespace engine {

class World;

/// Adds terrains, and the components that place things on them.
void InstallTerrain(World& world);

}
