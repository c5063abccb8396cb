#pragma once

namespace engine {

class World;

/// Adds particle emitters and their streams.
void InstallParticles(World& world);

}
