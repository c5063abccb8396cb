#pragma once

#include "combat/effects/EffectParticles.h"

namespace Taldorin::Effects::Impl {

/// Wraps a particle emitter as an effect: the given one, or the first on its object or below.
class Effect : public ParticleEffect<engine::Component> {
public:
    static void Describe(engine::TypeBuilder<Effect>& type);

    bool IsAlive() const override { return _particleSystem && _particleSystem->IsPlaying(); }
};

}
