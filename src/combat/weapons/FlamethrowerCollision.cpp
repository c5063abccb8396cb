/*
 * Answers particle strikes by replaying pooled impact effects and by remembering which Health was
 * struck. A strike deals no damage itself: OnParticleHit only refreshes the target and a time
 * stamp, and OnFrame burns that target while the stamp is recent enough. OnWake has to run first,
 * since it fills the pool, the damage and the time limit.
 */
#include "combat/weapons/FlamethrowerCollision.h"

#include "combat/damage/Health.h"
#include "core/events/EventManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

using namespace engine;

void FlamethrowerCollision::Describe(TypeBuilder<FlamethrowerCollision>& type) {
    type.Field("ImpactEffectPrefab", &FlamethrowerCollision::ImpactEffectPrefab);
    type.Field("ImpactAudioClips", &FlamethrowerCollision::ImpactAudioClips);
}

void FlamethrowerCollision::OnWake() {
    damage = EventManager::RequestSpecialDamage(SpecialType::Flamethrower);
    collisionParticles = GetOwner().Find<ParticleEmitter>();
    // Made once, and reused for every strike, since strikes come many times a second.
    for (FlameImpactEffect& effect : impactEffects) {
        // Without a prefab or a spawned instance the slot stays empty, and OnParticleHit passes
        // over it.
        const Ref<SceneObject> instance =
            ImpactEffectPrefab ? EventManager::RequestSpawnProjectile(ImpactEffectPrefab) : nullptr;
        if (!instance)
            continue;
        effect.ImpactEffectInstance = instance;
        effect.ImpactSound = instance->Find<AudioSource>();
        effect.ImpactParticles = instance->FindAllInChildren<ParticleEmitter>(Search::IncludeInactive);
    }
    currentImpactEffect = 0;
    const float rate = collisionParticles ? collisionParticles->Rate() : 0;
    // The seconds for which one strike keeps the burn going: a rate of 20 gives 0.05. No emitter,
    // or a rate of 0, gives 0 and avoids the division.
    emmissionRate = rate > 0 ? 1 / rate : 0;
}

void FlamethrowerCollision::OnParticleHit(SceneObject& other, Vec3 point) {
    collisionHitLoc = point;
    FlameImpactEffect& effect = impactEffects[static_cast<size_t>(currentImpactEffect)];
    if (effect.ImpactEffectInstance) {
        Transform& transform = effect.ImpactEffectInstance->GetTransform();
        transform.SetPosition(collisionHitLoc);
        transform.LookAt(GetTransform().Position());
        for (const Ref<ParticleEmitter>& particles : effect.ImpactParticles)
            if (particles)
                particles->Play(Emitters::OnlyThis);
        if (effect.ImpactSound && !ImpactAudioClips.empty()) {
            effect.ImpactSound->Clip = GetRandom().Pick(ImpactAudioClips);
            effect.ImpactSound->Pitch = GetRandom().Range(0.9f, 1.1f);
            effect.ImpactSound->Play();
        }
    }
    // Steps on even when the slot was empty, and wraps from 3 to 0, so the effect used longest ago
    // comes next.
    currentImpactEffect = (currentImpactEffect + 1) % ImpactEffectCount;
    // Striking something without Health clears the target, which ends the burn on the previous one
    // at once.
    collisionHealth = other.FindInParents<Health>();
    if (collisionHealth)
        damageStartTime = static_cast<float>(GetClock().Time());
}

void FlamethrowerCollision::OnFrame() {
    // Scaled by frame time, so several strikes in one frame don't add up: damage 30 over a frame
    // of 0.02 seconds takes 0.6.
    if (collisionHealth && static_cast<float>(GetClock().Time()) - damageStartTime <= emmissionRate)
        collisionHealth->TakeDamage(damage * DeltaTime());
}
