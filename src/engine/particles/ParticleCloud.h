#pragma once

#include "engine/particles/ParticleStream.h"

namespace engine {

/// One particle as it was born. Its flight follows from its age, so it costs nothing until it is drawn.
struct Particle {
    const ParticleStream* stream = nullptr;
    float born = 0;
    float life = 0;

    /// In the emitter's space for an attached stream, else in the world.
    Vec3 start;
    Vec3 velocity;
    float scale = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
    float brightness = 1;

    Vec3 PositionAt(float age) const;
    Vec3 VelocityAt(float age) const;
};

/// The particles of one emitter, on a clock of their own. Dead ones stay in the list for a while.
struct ParticleCloud {
    std::vector<Particle> particles;
    float time = 0;

    /// When the last particle dies.
    float end = 0;
    int layer = 0;

    bool IsAlive() const { return time < end; }
    void Add(const Particle& particle);
    void Clear();
};

}
