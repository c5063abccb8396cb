#pragma once

namespace engine {

class World;

/// Adds bodies, colliders, vehicles, walkers and cloth to a world.
void InstallPhysics(World& world);

}
