#pragma once

namespace engine {

class World;

/// Adds HTTP requests to a world.
void InstallNet(World& world);

}
