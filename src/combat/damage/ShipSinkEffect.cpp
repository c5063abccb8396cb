/*
 * Plays the sinking effects where the ship dies. They are taken off the ship on the first frame
 * and hidden, then placed, shown and played at death, and stopped after effectDuration or when
 * this component is disabled.
 */
#include "combat/damage/ShipSinkEffect.h"

#include "combat/damage/Health.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/World.h"

using namespace engine;

void ShipSinkEffect::Describe(TypeBuilder<ShipSinkEffect>& type) {
    type.Field("sinkEffectTransform", &ShipSinkEffect::sinkEffectTransform);
    type.Field("effectDuration", &ShipSinkEffect::effectDuration);
    type.Method("StopEffects", &ShipSinkEffect::StopEffects);
}

void ShipSinkEffect::OnFirstFrame() {
    health = GetTransform().Root().GetOwner().Find<Health>();
    if (health)
        health->OnDeath.Add(this, &ShipSinkEffect::OnDeath);
    if (!sinkEffectTransform)
        return;
    // Inactive emitters are included, since the effects may be switched off beforehand.
    sinkEffect = sinkEffectTransform->GetOwner().FindAllInChildren<ParticleEmitter>(Search::IncludeInactive);
    // Under the pool the effects no longer follow the ship down. Without a pool they stay where
    // they were in the hierarchy.
    if (const Ref<SceneObject> pool = GetWorld().FindByTag("ParticlePool"))
        sinkEffectTransform->GetOwner().SetParent(pool->GetTransform());
    sinkEffectTransform->GetOwner().SetActive(false);
}

void ShipSinkEffect::OnDeath() {
    if (!sinkEffectTransform)
        return;
    sinkEffectTransform->GetOwner().SetActive(true);
    // The pose is copied once, at death, because effects under the pool do not move with the ship.
    sinkEffectTransform->SetPose(GetTransform().Position(), GetTransform().Rotation());
    for (const Ref<ParticleEmitter>& effect : sinkEffect)
        if (effect)
            effect->Play(Emitters::OnlyThis);
    // Scheduled by name, so OnDisabled can cancel it by the same name.
    CallAfter(effectDuration, "StopEffects");
}

void ShipSinkEffect::StopEffects() {
    for (const Ref<ParticleEmitter>& effect : sinkEffect)
        if (effect)
            effect->Stop(Emitters::OnlyThis);
}

void ShipSinkEffect::OnDisabled() {
    // Cancelled so that a stop left waiting cannot cut off effects played later.
    CancelCalls("StopEffects");
    StopEffects();
}

void ShipSinkEffect::OnDestroyed() {
    if (health)
        health->OnDeath.Remove(this, &ShipSinkEffect::OnDeath);
}
