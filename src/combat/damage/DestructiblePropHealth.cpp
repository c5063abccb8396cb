/*
 * Swaps an intact model for a wreck at death and back at a reset. The first frame's reset, run by
 * Health, puts the prop in its intact state.
 */
#include "combat/damage/DestructiblePropHealth.h"

#include "core/events/EventManager.h"
#include "engine/particles/ParticleEmitter.h"

using namespace engine;

void DestructiblePropHealth::Describe(TypeBuilder<DestructiblePropHealth>& type) {
    type.Base<Health>();
    type.Field("PropAlive", &DestructiblePropHealth::PropAlive);
    type.Field("PropDestroyed", &DestructiblePropHealth::PropDestroyed);
}

void DestructiblePropHealth::ResetHealth() {
    Health::ResetHealth();
    if (PropAlive)
        PropAlive->SetActive(true);
    if (PropDestroyed)
        PropDestroyed->SetActive(false);
    // Gathered after the models are switched, so the search sees the prop as it stands intact.
    destroyFX = GetOwner().FindAllInChildren<ParticleEmitter>();
}

void DestructiblePropHealth::Death() {
    Health::Death();
    if (PropAlive)
        PropAlive->SetActive(false);
    if (PropDestroyed)
        PropDestroyed->SetActive(true);
    // Emitters nested in one another are each in the list, so each plays alone rather than
    // starting its children again.
    for (const Ref<ParticleEmitter>& effect : destroyFX)
        if (effect)
            effect->Play(Emitters::OnlyThis);
    EventManager::EnemyKilled(GetTransform());
}
