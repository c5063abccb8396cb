/*
 * Finds the emitter behind a particle effect and plays, pauses or stops it, keeping the null
 * checks in one place.
 */
#include "combat/effects/EffectParticles.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

namespace Taldorin::Effects::Impl {

void EffectParticles::Find(Ref<ParticleEmitter>& emitter, const SceneObject& object) {
    // ParticleEffect calls this on waking and again on enabling, so an emitter already set must be
    // kept.
    if (!emitter)
        emitter = object.FindInChildren<ParticleEmitter>(Search::IncludeInactive);
}

void EffectParticles::Play(Ref<ParticleEmitter> emitter, bool withChildren) {
    if (emitter)
        emitter->Play(Reach(withChildren));
}

void EffectParticles::Pause(Ref<ParticleEmitter> emitter, bool withChildren) {
    if (emitter)
        emitter->Pause(Reach(withChildren));
}

void EffectParticles::Stop(Ref<ParticleEmitter> emitter, bool withChildren) {
    if (emitter)
        emitter->Stop(Reach(withChildren));
}

}
