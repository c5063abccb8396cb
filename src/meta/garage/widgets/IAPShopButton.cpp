/*
 * Points a shop button at the product of the garage's current vehicle and shows it only while that
 * product exists and is not yet purchased. The handler switches its own object on and off, which
 * can re-enter OnEnabled, so settingState marks that a switch is under way.
 */
#include "meta/garage/widgets/IAPShopButton.h"

#include "core/data/PlayerShipData.h"
#include "engine/scene/SceneObject.h"
#include "meta/garage/GarageMenu.h"

using namespace engine;

void IAPShopButton::Describe(TypeBuilder<IAPShopButton>& type) {
    type.Base<IAPButtonDefault>();
    type.Field("GarageMenu", &IAPShopButton::GarageMenu);
    type.Method("OnItemChanged", &IAPShopButton::OnItemChanged);
}

void IAPShopButton::OnEnabled() {
    IAPButtonDefault::OnEnabled();
    // Activation from within OnItemChanged ends here. Going on would call OnItemChanged again from
    // inside itself.
    if (settingState || !GarageMenu)
        return;
    GarageMenu->OnItemChanged.AddOnce(this, &IAPShopButton::OnItemChanged);
    OnItemChanged();
}

void IAPShopButton::OnDisabled() {
    IAPButtonDefault::OnDisabled();
    if (GarageMenu)
        GarageMenu->OnItemChanged.Remove(this, &IAPShopButton::OnItemChanged);
}

void IAPShopButton::OnItemChanged() {
    const Ref<GaragePlayer> shown = GarageMenu ? GarageMenu->CurrentItem() : nullptr;
    if (!shown || !shown->PlayerShipData())
        return;
    SetProduct(shown->PlayerShipData()->IAPId);
    // Hiding itself takes it off the carousel: the garage's lock events bring it back.
    const bool wasSetting = std::exchange(settingState, true);
    GetOwner().SetActive(product && !product->IsPurchased());
    // Restores the earlier value rather than false, so a nested call does not clear the outer
    // call's mark.
    settingState = wasSetting;
}
