/*
 * While the item is enabled, asks the particle system each frame whether it lives, stores the
 * answer for IsAlive and calls Ready once it does not.
 */
#include "combat/effects/PoolableEffect.h"

using namespace engine;

namespace Taldorin::Effects::Impl {

void PoolableEffect::Describe(TypeBuilder<PoolableEffect>& type) {
    type.Base<PoolableItem>();
    DescribeParticles(type);
}

void PoolableEffect::OnFrame() {
    if (!_isEnabled || !_particleSystem)
        return;
    _isAlive = _particleSystem->IsAlive(EffectParticles::Reach(_withChildren));
    if (!_isAlive)
        Ready();
}

}
