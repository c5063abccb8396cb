/*
 * Registers the fields of ParticleEffect, which also supplies the playback.
 */
#include "combat/effects/Effect.h"

using namespace engine;

namespace Taldorin::Effects::Impl {

void Effect::Describe(TypeBuilder<Effect>& type) {
    DescribeParticles(type);
}

}
