#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleEmitter;
}

class Health;

/// Sink effects that start where the vehicle dies and outlive it for a while, under the battle's particle pool.
class ShipSinkEffect : public engine::Component {
public:
    engine::Ref<engine::Transform> sinkEffectTransform;
    float effectDuration = 20;

    static void Describe(engine::TypeBuilder<ShipSinkEffect>& type);

    void OnDeath();
    void StopEffects();

protected:
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    std::vector<engine::Ref<engine::ParticleEmitter>> sinkEffect;
    engine::Ref<Health> health;
};
