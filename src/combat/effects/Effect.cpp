#include "combat/effects/Effect.h"

#include "combat/effects/EffectParticles.h"

using namespace engine;

namespace Taldorin::Effects::Impl {

void Effect::Describe(TypeBuilder<Effect>& type) {
    type.Field("_particleSystem", &Effect::_particleSystem);
    type.Field("_withChildren", &Effect::_withChildren);
}

void Effect::OnWake() {
    EffectParticles::Find(_particleSystem, GetOwner());
}

void Effect::OnEnabled() {
    EffectParticles::Find(_particleSystem, GetOwner());
}

void Effect::Play() {
    EffectParticles::Play(_particleSystem, _withChildren);
}

void Effect::Pause() {
    EffectParticles::Pause(_particleSystem, _withChildren);
}

void Effect::Stop() {
    EffectParticles::Stop(_particleSystem, _withChildren);
}

}
