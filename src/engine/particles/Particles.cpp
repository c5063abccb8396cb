/*
 * Once a frame, in the Presentation phase, ages the orphaned clouds and then advances the busy
 * emitters.
 */
#include "engine/particles/Particles.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace engine {

// Inverting the seed gives a sequence apart from one started on the seed itself, yet repeatable.
Particles::Particles(World& world) : world(world), random(~world.GetEnvironment().seed) {
    // The smoke of one battle must not hang over the next.
    world.GetScenes().Loaded.Add(this, [this](Scene&, LoadMode) { orphans.clear(); });
}

void Particles::ForEachCloud(const Visitor& visit) const {
    busy.ForEach(
        [&](const ParticleEmitter& emitter) { visit(emitter.Cloud(), emitter.GetTransform().Matrix(), emitter.Tint); });
    for (const Orphan& orphan : orphans)
        visit(orphan.cloud, Mat4(1), orphan.tint);
}

void Particles::Run(Phase phase) {
    if (phase != Phase::Presentation)
        return;
    // Orphans age first, so that a cloud adopted while the emitters advance does not age twice in
    // one frame.
    for (Orphan& orphan : orphans)
        orphan.cloud.time += world.GetClock().Delta();
    std::erase_if(orphans, [](const Orphan& orphan) { return !orphan.cloud.IsAlive(); });

    busy.Tidy();
    busy.ForEach([this](ParticleEmitter& emitter) { Guarded(&emitter, [&] { emitter.Advance(random); }); });
}

void Particles::Adopt(const ParticleCloud& cloud, Color tint) {
    const auto isLoose = [](const Particle& particle) { return !particle.stream->Attached; };
    // Attached particles are dropped, as they have no place without their emitter's matrix.
    if (std::ranges::any_of(cloud.particles, isLoose))
        std::erase_if(orphans.emplace_back(cloud, tint).cloud.particles, std::not_fn(isLoose));
}

}
