/*
 * Computes a particle's flight directly from its age and keeps the list of one emitter's particles
 * bounded.
 */
#include "engine/particles/ParticleCloud.h"

namespace engine {

namespace {

constexpr float NoDrag = 0.01f;
constexpr size_t MaxParticles = 1024;

}

Vec3 Particle::PositionAt(float age) const {
    const Vec3 pull = stream->Pull * scale;
    if (stream->Drag < NoDrag)
        return start + (velocity + pull * (age / 2)) * age;
    // The speed at which drag balances the pull: a pull of -10 at drag 2 settles at -5. Below
    // NoDrag this division would blow up, hence the plain formula above.
    const Vec3 drift = pull / stream->Drag;
    return start + drift * age + (velocity - drift) * ((1 - std::exp(-stream->Drag * age)) / stream->Drag);
}

Vec3 Particle::VelocityAt(float age) const {
    const Vec3 pull = stream->Pull * scale;
    if (stream->Drag < NoDrag)
        return velocity + pull * age;
    const Vec3 drift = pull / stream->Drag;
    return drift + (velocity - drift) * std::exp(-stream->Drag * age);
}

void ParticleCloud::Add(const Particle& particle) {
    // Dead particles are swept out only when the list would otherwise have to grow, which spares a
    // search on each call.
    if (particles.size() == particles.capacity())
        std::erase_if(particles, [this](const Particle& each) { return each.born + each.life <= time; });
    if (particles.size() >= MaxParticles)
        return;
    particles.push_back(particle);
    end = std::max(end, particle.born + particle.life);
}

void ParticleCloud::Clear() {
    particles.clear();
    time = end = 0;
}

}
