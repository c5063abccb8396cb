/*
 * Looks the emitter up once on waking and polls it each frame; an object without one is left
 * alone.
 */
#include "combat/damage/AutoDestroy.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void AutoDestroy::Describe(TypeBuilder<AutoDestroy>& /*type*/) {}

void AutoDestroy::OnWake() {
    particles = GetOwner().Find<ParticleEmitter>();
}

void AutoDestroy::OnFrame() {
    if (particles && particles->IsStopped())
        GetOwner().Destroy();
}
