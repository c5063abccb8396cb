/*
 * Ties a special-offer button to the garage's current vehicle: each change of vehicle sets the
 * product, the reward text and whether the button is visible. Visibility is switched on its own
 * object while settingState is raised, so that the OnEnabled this may cause does not start another
 * refresh. The countdown text is formatted separately in SetTimeText.
 */
#include "meta/garage/widgets/IAPSpecialButton.h"

#include "core/data/PlayerShipData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Terms.h"
#include "meta/garage/GarageMenu.h"

using namespace engine;

namespace {

constexpr const char* TimerTerm = "IAP Screen/Special Offer Timer Text";

}

void IAPSpecialButton::Describe(TypeBuilder<IAPSpecialButton>& type) {
    type.Base<IAPButtonSpecialOffer>();
    type.Field("GarageMenu", &IAPSpecialButton::GarageMenu);
    type.Field("RewardModifierObject", &IAPSpecialButton::RewardModifierObject);
    type.Field("RewardModifier", &IAPSpecialButton::RewardModifier);
    type.Method("OnItemChanged", &IAPSpecialButton::OnItemChanged);
}

void IAPSpecialButton::OnEnabled() {
    IAPButtonSpecialOffer::OnEnabled();
    if (settingState || !GarageMenu)
        return;
    GarageMenu->OnItemChanged.AddOnce(this, &IAPSpecialButton::OnItemChanged);
    OnItemChanged();
}

void IAPSpecialButton::OnDisabled() {
    IAPButtonSpecialOffer::OnDisabled();
    if (GarageMenu)
        GarageMenu->OnItemChanged.Remove(this, &IAPSpecialButton::OnItemChanged);
}

void IAPSpecialButton::OnItemChanged() {
    const Ref<GaragePlayer> shown = GarageMenu ? GarageMenu->CurrentItem() : nullptr;
    if (!shown || !shown->PlayerShipData())
        return;
    const PlayerShipData& data = *shown->PlayerShipData();
    SetProduct(data.IAPId);
    // Only the part above 1 is advertised: a multiplier of 2 gives (2 - 1) * 100, a bonus of 100
    // percent. At 1 or below the bonus object is hidden.
    if (data.RewardMultiplier > 1) {
        if (RewardModifierObject)
            RewardModifierObject->SetActive(true);
        if (RewardModifier)
            RewardModifier->SetText(fmt::format("+{}% REWARDS", (data.RewardMultiplier - 1) * 100));
    } else if (RewardModifierObject)
        RewardModifierObject->SetActive(false);
    // Comes after the percentage because it writes to the same label, and the vehicle's own
    // message has to win.
    if (data.SpecialBuyMessage && RewardModifier)
        RewardModifier->SetText(data.SpecialMessage);
    const bool wasSetting = std::exchange(settingState, true);
    GetOwner().SetActive(product && !product->IsPurchased());
    settingState = wasSetting;
}

// The size and color tags are rich text: a small translated caption, then the time in red.
void IAPSpecialButton::SetTimeText(const std::string& time) {
    if (TimerText)
        TimerText->SetText("<size=14>" + Translate(TimerTerm) + "</size><color=red> " + time + "</color>");
}
