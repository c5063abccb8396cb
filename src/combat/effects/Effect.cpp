#include "combat/effects/Effect.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

namespace Taldorin::Effects::Impl {

void Effect::Describe(TypeBuilder<Effect>& type) {
    type.Field("_particleSystem", &Effect::_particleSystem);
    type.Field("_withChildren", &Effect::_withChildren);
}

void Effect::FindParticles() {
    if (!_particleSystem)
        _particleSystem = GetOwner().FindInChildren<ParticleEmitter>(Search::IncludeInactive);
}

Emitters Effect::Reach() const {
    return _withChildren ? Emitters::WithChildren : Emitters::OnlyThis;
}

void Effect::Play() {
    if (_particleSystem)
        _particleSystem->Play(Reach());
}

void Effect::Pause() {
    if (_particleSystem)
        _particleSystem->Pause(Reach());
}

void Effect::Stop() {
    if (_particleSystem)
        _particleSystem->Stop(Reach());
}

}
