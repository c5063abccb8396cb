/*
 * Hides the effects on the first frame and waits for the root's Health to raise OnDeath, which
 * shows and plays them. ResetFX hides them again, and the subscription stays, so a reused vehicle
 * burns at its next death too.
 */
#include "combat/damage/PlayDeathFX.h"

#include "combat/damage/Health.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void PlayDeathFX::Describe(TypeBuilder<PlayDeathFX>& type) {
    type.Field("fire", &PlayDeathFX::fire);
    type.Method("ResetFX", &PlayDeathFX::ResetFX);
}

void PlayDeathFX::OnFirstFrame() {
    // Health is looked for on the root, so this component may sit on any part of the vehicle.
    health = GetTransform().Root().GetOwner().Find<Health>();
    if (health)
        health->OnDeath.Add(this, &PlayDeathFX::OnDeath);
    for (const Ref<ParticleEmitter>& effect : fire)
        if (effect)
            effect->GetOwner().SetActive(false);
}

void PlayDeathFX::OnDeath() {
    for (const Ref<ParticleEmitter>& effect : fire)
        if (effect) {
            // The object was hidden on the first frame, so it is shown before its emitter plays.
            effect->GetOwner().SetActive(true);
            effect->Play();
        }
}

void PlayDeathFX::ResetFX() {
    for (const Ref<ParticleEmitter>& effect : fire)
        if (effect) {
            effect->GetOwner().SetActive(false);
            effect->Stop();
        }
}

void PlayDeathFX::OnDestroyed() {
    if (health)
        health->OnDeath.Remove(this, &PlayDeathFX::OnDeath);
}
