#pragma once

namespace engine {

class World;

/// Adds the system that runs tweens, and the components that content sets them up with.
void InstallTweens(World& world);

}
