#pragma once

#include "combat/effects/IEffect.h"
#include "core/pool/PoolableItem.h"
#include "engine/particles/ParticleEmitter.h"

namespace Taldorin::Effects::Impl {

/// A pooled effect that goes back to its pool once its particles are gone.
class PoolableEffect : public Pool::Impl::PoolableItem, public Api::IEffect {
public:
    engine::Ref<engine::ParticleEmitter> _particleSystem;
    bool _withChildren = false;

    static void Describe(engine::TypeBuilder<PoolableEffect>& type);

    engine::SceneObject& EffectObject() const override { return GetOwner(); }
    engine::Transform& EffectTransform() const override { return GetTransform(); }
    bool IsAlive() const override { return _isAlive; }
    void Play() override;
    void Pause() override;
    void Stop() override;

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnFrame() override;
};

}
