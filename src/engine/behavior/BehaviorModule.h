#pragma once

namespace engine {

class World;

/// Adds behaviour trees, their runtime's own tasks and the tree files under trees/ to a world.
void InstallBehavior(World& world);

}
