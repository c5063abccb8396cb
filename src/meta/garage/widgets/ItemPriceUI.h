/*
 * Declares a price label bound to one currency and one garage menu, so showing both prices takes
 * two of these components.
 */
#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace Taldorin::Garage {
class GarageMenu;
}

/// The price of the shown vehicle in one currency.
class ItemPriceUI : public engine::Component {
public:
    // Selects which of the vehicle's two price fields is read.
    CurrencyType Currency = CurrencyType::SoftCurrency;
    engine::Ref<engine::Label> CurrencyText;
    engine::Ref<Taldorin::Garage::GarageMenu> GarageMenu;

    static void Describe(engine::TypeBuilder<ItemPriceUI>& type);

    void OnItemChanged();

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;
};
