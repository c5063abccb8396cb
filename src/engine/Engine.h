#pragma once

namespace engine {

class World;

/// Gives a new world the engine's systems and component types.
void InstallEngine(World& world);

}
