/*
 * Offers a finished effect to the pool, then destroys it if it is still active, so that one no
 * pool took back does not linger.
 */
#include "combat/weapons/shells/HitEffect.h"

#include "core/events/EventManager.h"

void HitEffect::OnComplete() {
    EventManager::DespawnProjectile(GetOwner());
    if (GetOwner().IsActive())
        GetOwner().Destroy();
}
