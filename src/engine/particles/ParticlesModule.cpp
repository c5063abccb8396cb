/*
 * Adds the particle system to a world and registers the types that content can use.
 */
#include "engine/particles/ParticlesModule.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Particles.h"
#include "engine/scene/World.h"

namespace engine {

void InstallParticles(World& world) {
    world.Add<Particles>(world);
    world.Types().Add<ParticleEmitter, ParticleStream>();
}

}
