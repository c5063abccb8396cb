/*
 * Keeps the hit points and passes each hit through TakeDamage, which ends in either
 * OnHealthChanged or Death and then raises OnHit. Derived kinds change the outcome by overriding
 * those two and ResetHealth.
 */
#include "combat/damage/Health.h"

#include "core/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/scene/World.h"

using namespace engine;
using Taldorin::Audio::AudioManager;

namespace {

constexpr float LowestDeathPitch = 0.5f;
constexpr float HighestDeathPitch = 1.4f;

}

void Health::Describe(TypeBuilder<Health>& type) {
    type.Field("StartHealth", &Health::StartHealth);
    type.Field("DestroySound", &Health::DestroySound);
    type.Field("HitMarkerSound", &Health::HitMarkerSound);
    type.Field("HitMarkerAnimator", &Health::HitMarkerAnimator);
    type.Method("ResetHealth", &Health::ResetHealth);
    type.Method("RecoverHealth", &Health::RecoverHealth);
    type.Method("SetStartHealth", &Health::SetStartHealth);
    type.Method("SetHealth", &Health::SetHealth);
    type.Method("TakeDamage", &Health::TakeDamage);
}

void Health::OnWake() {
    // Hits may come before the first frame, as when a unit is spawned under fire.
    currentHealth = StartHealth;
}

// The virtual reset lets derived kinds set themselves up too. The tagged objects take the place of
// the wired sound and animator; when a tag is not found, the wired one stays.
void Health::OnFirstFrame() {
    ResetHealth();
    if (const Ref<SceneObject> audio = GetWorld().FindByTag("AudioManager"))
        HitMarkerSound = audio->Find<AudioSource>();
    if (const Ref<SceneObject> marker = GetWorld().FindByTag("Hitmarker"))
        HitMarkerAnimator = marker->Find<Animator>();
}

void Health::ResetHealth() {
    currentHealth = StartHealth;
    hasDied = false;
}

// Clears the died flag, so a dead object can be hit and die again. With a StartHealth of 100, 90
// plus 25 gives 100.
void Health::RecoverHealth(float amount) {
    currentHealth = std::clamp(currentHealth + amount, 0.0f, StartHealth);
    hasDied = false;
    OnHealthChanged();
}

// Refills as well: raising the start to 150 on an object at 40 leaves it at 150.
void Health::SetStartHealth(float amount) {
    StartHealth = amount;
    ResetHealth();
}

void Health::SetHealth(float value) {
    currentHealth = std::clamp(value, 0.0f, StartHealth);
    OnHealthChanged();
}

void Health::TakeDamage(float amount) {
    if (hasDied)
        return;
    const std::string& tag = GetOwner().Tag();
    if (tag != "Player" && tag != "Ally") {
        if (HitMarkerSound)
            HitMarkerSound->Play();
        if (HitMarkerAnimator)
            HitMarkerAnimator->Play("Hitmarker");
    }
    // The floor gives exactly 0 for an overkill, as with 5 less 8, so comparing with 0 below is
    // enough to detect death.
    currentHealth = std::max(currentHealth - amount, 0.0f);
    if (currentHealth != 0)
        OnHealthChanged();
    else
        Death();
    OnHit.Raise();
}

// A kind that replaces this must set hasDied itself, or later hits would bring it here again.
void Health::Death() {
    if (DestroySound)
        AudioManager::Instance().PlayOneShot(DestroySound, 1, SoundType::UI,
                                             GetRandom().Range(LowestDeathPitch, HighestDeathPitch));
    // Set before the event, so damage dealt by a listener is ignored.
    hasDied = true;
    OnDeath.Raise();
}
