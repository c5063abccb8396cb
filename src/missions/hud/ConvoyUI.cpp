/*
 * Collects the Health of each ally that registers and listens to its hits, then shows the mean of
 * their health fractions as one fill. The bar is hidden at each enabling until an ally with Health
 * registers.
 */
#include "missions/hud/ConvoyUI.h"

#include "combat/damage/Health.h"
#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

using namespace engine;

void ConvoyUI::Describe(TypeBuilder<ConvoyUI>& type) {
    type.Field("ConvoySliderObj", &ConvoyUI::ConvoySliderObj);
    type.Field("ConvoySlider", &ConvoyUI::ConvoySlider);
}

void ConvoyUI::OnEnabled() {
    EventManager::OnRegisterAlly.Add(this, &ConvoyUI::EventManager_OnRegisterAlly);
    if (ConvoySliderObj)
        ConvoySliderObj->SetActive(false);
}

void ConvoyUI::OnDisabled() {
    EventManager::OnRegisterAlly.Remove(this, &ConvoyUI::EventManager_OnRegisterAlly);
}

void ConvoyUI::EventManager_OnRegisterAlly(Ref<Transform> unit) {
    const Ref<Health> health = unit ? unit->GetOwner().Find<Health>() : nullptr;
    if (!health)
        return;
    allies.push_back(health);
    health->OnHit.Add(this, &ConvoyUI::OnAllyHit);
    if (ConvoySliderObj)
        ConvoySliderObj->SetActive(true);
}

void ConvoyUI::OnAllyHit() {
    // Allies whose Health no longer exists leave the mean; if none remain, the return below avoids
    // dividing by zero.
    std::erase_if(allies, [](const Ref<Health>& ally) { return !ally; });
    if (allies.empty() || !ConvoySlider)
        return;
    float sum = 0;
    // Each ally weighs the same, however much health it has: 50 of 100 and 300 of 300 give (0.5 +
    // 1) / 2 = 0.75.
    for (const Ref<Health>& ally : allies)
        sum += ally->CurrentHealth() / std::max(ally->StartHealth, 0.001f);
    ConvoySlider->SetFillAmount(sum / static_cast<float>(allies.size()));
}
