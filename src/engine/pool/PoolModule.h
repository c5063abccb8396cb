#pragma once

namespace engine {

class World;

/// Adds the named pools.
void InstallPools(World& world);

}
