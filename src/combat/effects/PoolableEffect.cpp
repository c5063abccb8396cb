#include "combat/effects/PoolableEffect.h"

#include "combat/effects/EffectParticles.h"

using namespace engine;

namespace Taldorin::Effects::Impl {

void PoolableEffect::Describe(TypeBuilder<PoolableEffect>& type) {
    type.Base<PoolableItem>();
    type.Field("_particleSystem", &PoolableEffect::_particleSystem);
    type.Field("_withChildren", &PoolableEffect::_withChildren);
}

void PoolableEffect::OnWake() {
    PoolableItem::OnWake();
    EffectParticles::Find(_particleSystem, GetOwner());
}

void PoolableEffect::OnEnabled() {
    PoolableItem::OnEnabled();
    EffectParticles::Find(_particleSystem, GetOwner());
}

void PoolableEffect::Play() {
    EffectParticles::Play(_particleSystem, _withChildren);
}

void PoolableEffect::Pause() {
    EffectParticles::Pause(_particleSystem, _withChildren);
}

void PoolableEffect::Stop() {
    EffectParticles::Stop(_particleSystem, _withChildren);
}

void PoolableEffect::OnFrame() {
    if (!_isEnabled || !_particleSystem)
        return;
    _isAlive = _particleSystem->IsAlive(EffectParticles::Reach(_withChildren));
    if (!_isAlive)
        Ready();
}

}
