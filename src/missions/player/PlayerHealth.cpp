/*
 * Handles damage, repair and death of the player's vehicle. TakeDamage and Death both ask the
 * running endless battle first: an open revive offer blocks damage, and a revive check that
 * succeeds stops the death before any event is sent. A repair special starts the glow, restores
 * health and plays a sound.
 */
#include "missions/player/PlayerHealth.h"

#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "missions/endless/EndlessManager.h"

using namespace engine;

namespace {

/// The repair glow: a pale tint whose sweep runs from this value down through the model in this time.
const Color GlowTint{1, 1, 1, 0.4f};
constexpr float GlowStart = 3;
constexpr float GlowEnd = -100;
constexpr float GlowSeconds = 9;
constexpr float RepairVolume = 0.7f;
constexpr float DeathShaderSeconds = 20;
constexpr float DeathShaderEnd = 0.5f;

// Empty unless an endless battle is running, so callers need only one test.
Ref<EndlessManager> RunningEndless() {
    return EndlessManager::Instance && EndlessManager::Instance->IsRunning() ? EndlessManager::Instance : nullptr;
}

}

void PlayerHealth::Describe(TypeBuilder<PlayerHealth>& type) {
    type.Base<DestroyFxHealth>();
    type.Field("RepairSound", &PlayerHealth::RepairSound);
    type.Field("PlayDeadShaderEffect", &PlayerHealth::PlayDeadShaderEffect);
    type.Method("PlayDeath", &PlayerHealth::PlayDeath);
}

void PlayerHealth::OnEnabled() {
    DestroyFxHealth::OnEnabled();
    EventManager::OnSpecialUsed.Add(this, &PlayerHealth::EventManager_OnSpecialUsed);
}

void PlayerHealth::OnDisabled() {
    EventManager::OnSpecialUsed.Remove(this, &PlayerHealth::EventManager_OnSpecialUsed);
}

void PlayerHealth::TakeDamage(float amount) {
    // While the revive is offered the vehicle waits for the player's answer.
    if (const auto endless = RunningEndless(); endless && endless->IsOfferingRevive())
        return;
    DestroyFxHealth::TakeDamage(amount);
}

void PlayerHealth::EventManager_OnSpecialUsed(SpecialType type, int /*amount*/) {
    if (type != SpecialType::Repair)
        return;
    PlayRepairEffect();
    // The whole starting health is given back, enough to make good any damage.
    RecoverHealth(StartHealth);
    if (RepairSound)
        Taldorin::Audio::AudioManager::Instance().PlayOneShot(RepairSound, RepairVolume, SoundType::UI, 1);
}

void PlayerHealth::PlayRepairEffect() {
    // Sweeps of an earlier repair are stopped first, or two would write the same material's time
    // when repairs come within nine seconds of each other.
    for (const auto& tween : _repairTweans)
        if (tween)
            tween->Stop();
    _repairTweans.clear();
    for (const Ref<MeshRenderer>& renderer : GetOwner().FindAllInChildren<MeshRenderer>()) {
        const Ref<Material> material = renderer->GetMaterial();
        if (!material)
            continue;
        material->SetColor("_Color", GlowTint);
        material->SetFloat("_time", GlowStart);
        Tween& sweep = Tweens::Value(*this, GlowStart, GlowEnd, GlowSeconds, [material](float value) {
            // The material may go away before the sweep has ended.
            if (material)
                material->SetFloat("_time", value);
        });
        _repairTweans.emplace_back(&sweep);
    }
}

void PlayerHealth::OnHealthChanged() {
    // Sent as a fraction, so 30 of 120 gives 0.25; a starting health of 0 gives 0 and avoids the
    // division.
    EventManager::PlayerHealthChanged(StartHealth > 0 ? CurrentHealth() / StartHealth : 0);
}

void PlayerHealth::Death() {
    if (const auto endless = RunningEndless(); endless && endless->CheckRevive())
        return;
    // Calls the Health version directly, passing over any in DestroyFxHealth; the effects come
    // from PlayDeath below.
    Health::Death();
    EventManager::PlayerKilled();
    PlayDeath();
    destroyed.Raise();
}

void PlayerHealth::PlayDeath() {
    // Only the damaged model and the shader are optional; physics is switched off and the
    // explosion played either way.
    if (PlayDeadShaderEffect) {
        DamageTheModel();
        PlayDeathShaderFx(DeathShaderSeconds, DeathShaderEnd);
    }
    DisableAllPhysics();
    PlayExplosionParticle();
}
