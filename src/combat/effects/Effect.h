#pragma once

#include "combat/effects/IEffect.h"
#include "engine/particles/ParticleEmitter.h"

namespace Taldorin::Effects::Impl {

/// Wraps a particle emitter as an effect: the given one, or the first on its object or below.
class Effect : public engine::Component, public Api::IEffect {
public:
    engine::Ref<engine::ParticleEmitter> _particleSystem;

    /// Whether the operations reach the emitters of the children too.
    bool _withChildren = false;

    static void Describe(engine::TypeBuilder<Effect>& type);

    engine::SceneObject& EffectObject() const override { return GetOwner(); }
    engine::Transform& EffectTransform() const override { return GetTransform(); }
    bool IsAlive() const override { return _particleSystem && _particleSystem->IsPlaying(); }
    void Play() override;
    void Pause() override;
    void Stop() override;

protected:
    void OnWake() override;
    void OnEnabled() override;
};

}
