#pragma once

namespace engine {

class World;

/// Adds the navigation mesh, its surfaces and agents to a world.
void InstallNavigation(World& world);

}
