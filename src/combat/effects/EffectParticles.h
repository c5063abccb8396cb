#pragma once

#include "engine/particles/ParticleEmitter.h"

namespace Taldorin::Effects::Impl {

/// The particle emitter of an effect: the given one, or else the first on the effect's object or below, and how far
/// the effect's operations reach.
struct EffectParticles {
    static void Find(engine::Ref<engine::ParticleEmitter>& emitter, const engine::SceneObject& object);

    static engine::Emitters Reach(bool withChildren) {
        return withChildren ? engine::Emitters::WithChildren : engine::Emitters::OnlyThis;
    }

    /// Each does nothing without an emitter.
    static void Play(engine::Ref<engine::ParticleEmitter> emitter, bool withChildren);
    static void Pause(engine::Ref<engine::ParticleEmitter> emitter, bool withChildren);
    static void Stop(engine::Ref<engine::ParticleEmitter> emitter, bool withChildren);
};

}
