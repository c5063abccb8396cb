#pragma once

#include "combat/effects/IEffect.h"
#include "engine/content/TypeBuilder.h"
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

/// An effect made of a particle emitter on a component of the kind Base: the given emitter, or the first on its
/// object or below, and with `_withChildren` the emitters of the children too. The kinds say when it is alive.
template <class Base>
class ParticleEffect : public Base, public Api::IEffect {
public:
    engine::Ref<engine::ParticleEmitter> _particleSystem;

    /// Whether the operations reach the emitters of the children too.
    bool _withChildren = false;

    template <class Kind>
    static void DescribeParticles(engine::TypeBuilder<Kind>& type) {
        type.Field("_particleSystem", &Kind::_particleSystem);
        type.Field("_withChildren", &Kind::_withChildren);
    }

    engine::SceneObject& EffectObject() const override { return this->GetOwner(); }
    engine::Transform& EffectTransform() const override { return this->GetTransform(); }
    void Play() override { EffectParticles::Play(_particleSystem, _withChildren); }
    void Pause() override { EffectParticles::Pause(_particleSystem, _withChildren); }
    void Stop() override { EffectParticles::Stop(_particleSystem, _withChildren); }

protected:
    void OnWake() override {
        Base::OnWake();
        EffectParticles::Find(_particleSystem, this->GetOwner());
    }
    void OnEnabled() override {
        Base::OnEnabled();
        EffectParticles::Find(_particleSystem, this->GetOwner());
    }
};

}
