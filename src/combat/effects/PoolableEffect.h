#pragma once

#include "combat/effects/EffectParticles.h"
#include "core/pool/PoolableItem.h"

namespace Taldorin::Effects::Impl {

/// A pooled effect that goes back to its pool once its particles are gone.
class PoolableEffect : public ParticleEffect<Pool::Impl::PoolableItem> {
public:
    static void Describe(engine::TypeBuilder<PoolableEffect>& type);

    bool IsAlive() const override { return _isAlive; }

protected:
    void OnFrame() override;
};

}
