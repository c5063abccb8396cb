#pragma once

#include "meta/shop/ui/IAPButtonSpecialOffer.h"

namespace Taldorin::Garage {
class GarageMenu;
}

/// The garage's offer button for a vehicle that only the shop sells: besides what the shop's offer buttons show, it
/// tells how much more the vehicle earns in battle, or the vehicle's own message.
class IAPSpecialButton : public Taldorin::IAP::SpecialOffers::UI::IAPButtonSpecialOffer {
public:
    engine::Ref<Taldorin::Garage::GarageMenu> GarageMenu;
    engine::Ref<engine::SceneObject> RewardModifierObject;
    engine::Ref<engine::Label> RewardModifier;

    static void Describe(engine::TypeBuilder<IAPSpecialButton>& type);

    void OnItemChanged();
    void SetTimeText(const std::string& time) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
