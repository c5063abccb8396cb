/*
 * Declares the system that shares one random source among a world's emitters and hands each cloud
 * to a visitor with its matrix and tint.
 */
#pragma once

#include "engine/math/Random.h"
#include "engine/particles/ParticleCloud.h"
#include "engine/render/Roster.h"
#include "engine/scene/System.h"

namespace engine {

class ParticleEmitter;
class World;

/// Runs the emitters that have something to do, and keeps the particles that outlive theirs.
class Particles : public System {
public:
    using Visitor = std::function<void(const ParticleCloud& cloud, const Mat4& emitterToWorld, Color tint)>;

    explicit Particles(World& world);

    void ForEachCloud(const Visitor& visit) const;

    void Run(Phase phase) override;

private:
    // Emitters take and leave their seats in `busy` themselves, and call Adopt when disabled.
    friend class ParticleEmitter;

    struct Orphan {
        ParticleCloud cloud;
        Color tint;
    };

    void Adopt(const ParticleCloud& cloud, Color tint);

    World& world;
    Random random;
    Roster<ParticleEmitter> busy;
    std::vector<Orphan> orphans;
};

}
