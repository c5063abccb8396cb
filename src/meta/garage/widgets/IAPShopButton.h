#pragma once

#include "meta/shop/ui/IAPButtonDefault.h"

namespace Taldorin::Garage {
class GarageMenu;
}

/// The garage's button for a vehicle that only the shop sells: it sells the shown vehicle's product, and keeps out
/// of sight once that is bought.
class IAPShopButton : public Taldorin::IAP::UI::IAPButtonDefault {
public:
    engine::Ref<Taldorin::Garage::GarageMenu> GarageMenu;

    static void Describe(engine::TypeBuilder<IAPShopButton>& type);

    void OnItemChanged();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
