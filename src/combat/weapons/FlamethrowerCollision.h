#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/particles/ParticleEmitter.h"

namespace engine {
class AudioSource;
}

class Health;

/// On a flame emitter: where its particles strike, one of four reused impact effects flares with a sound, and the
/// Health that was struck burns at the flamethrower's damage a second for as long as particles keep arriving.
class FlamethrowerCollision : public engine::Component, public engine::ParticleHitListener {
public:
    struct FlameImpactEffect {
        engine::Ref<engine::SceneObject> ImpactEffectInstance;
        std::vector<engine::Ref<engine::ParticleEmitter>> ImpactParticles;
        engine::Ref<engine::AudioSource> ImpactSound;
    };

    static constexpr int ImpactEffectCount = 4;

    engine::Ref<engine::SceneObject> ImpactEffectPrefab;
    std::vector<engine::Ref<engine::AudioClip>> ImpactAudioClips;

    static void Describe(engine::TypeBuilder<FlamethrowerCollision>& type);

    void OnParticleHit(engine::SceneObject& other, engine::Vec3 point) override;

    int CurrentImpactEffect() const { return currentImpactEffect; }
    engine::Ref<Health> Burning() const { return collisionHealth; }
    float DamagePerSecond() const { return damage; }

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    std::array<FlameImpactEffect, ImpactEffectCount> impactEffects;
    int currentImpactEffect = 0;
    engine::Ref<engine::ParticleEmitter> collisionParticles;
    float emmissionRate = 0;
    float damageStartTime = 0;
    engine::Ref<Health> collisionHealth;
    engine::Vec3 collisionHitLoc{0};
    float damage = 0;
};
