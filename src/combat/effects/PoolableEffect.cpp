#include "combat/effects/PoolableEffect.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

namespace Taldorin::Effects::Impl {

void PoolableEffect::Describe(TypeBuilder<PoolableEffect>& type) {
    type.Base<PoolableItem>();
    type.Field("_particleSystem", &PoolableEffect::_particleSystem);
    type.Field("_withChildren", &PoolableEffect::_withChildren);
}

void PoolableEffect::FindParticles() {
    if (!_particleSystem)
        _particleSystem = GetOwner().FindInChildren<ParticleEmitter>(Search::IncludeInactive);
}

void PoolableEffect::OnWake() {
    PoolableItem::OnWake();
    FindParticles();
}

void PoolableEffect::OnEnabled() {
    PoolableItem::OnEnabled();
    FindParticles();
}

Emitters PoolableEffect::Reach() const {
    return _withChildren ? Emitters::WithChildren : Emitters::OnlyThis;
}

void PoolableEffect::Play() {
    if (_particleSystem)
        _particleSystem->Play(Reach());
}

void PoolableEffect::Pause() {
    if (_particleSystem)
        _particleSystem->Pause(Reach());
}

void PoolableEffect::Stop() {
    if (_particleSystem)
        _particleSystem->Stop(Reach());
}

void PoolableEffect::OnFrame() {
    if (!_isEnabled || !_particleSystem)
        return;
    _isAlive = _particleSystem->IsAlive(Reach());
    if (!_isAlive)
        Ready();
}

}
