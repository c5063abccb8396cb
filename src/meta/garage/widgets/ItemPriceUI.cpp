/*
 * Writes the current vehicle's price in the configured currency to one label. It subscribes at the
 * first frame and stays subscribed until destroyed, refreshing once at the start because the event
 * only reports later changes.
 */
#include "meta/garage/widgets/ItemPriceUI.h"

#include "core/data/PlayerShipData.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/ui/text/Label.h"
#include "meta/garage/GarageMenu.h"

using namespace engine;
using Taldorin::Utility::UtilityFunctions;

void ItemPriceUI::Describe(TypeBuilder<ItemPriceUI>& type) {
    type.Field("Currency", &ItemPriceUI::Currency);
    type.Field("CurrencyText", &ItemPriceUI::CurrencyText);
    type.Field("GarageMenu", &ItemPriceUI::GarageMenu);
}

void ItemPriceUI::OnFirstFrame() {
    if (GarageMenu)
        GarageMenu->OnItemChanged.Add(this, &ItemPriceUI::OnItemChanged);
    OnItemChanged();
}

void ItemPriceUI::OnDestroyed() {
    if (GarageMenu)
        GarageMenu->OnItemChanged.Remove(this, &ItemPriceUI::OnItemChanged);
}

void ItemPriceUI::OnItemChanged() {
    const Ref<GaragePlayer> shown = GarageMenu ? GarageMenu->CurrentItem() : nullptr;
    // With no vehicle or no data for it, the label keeps its last text.
    if (!CurrencyText || !shown || !shown->PlayerShipData())
        return;
    const PlayerShipData& data = *shown->PlayerShipData();
    // Soft currency goes through the money formatter, hard currency is written as a plain number,
    // and another currency shows 0.
    switch (Currency) {
    case CurrencyType::SoftCurrency: CurrencyText->SetText(UtilityFunctions::ConvertToMoney(data.SoftCurrency)); break;
    case CurrencyType::HardCurrency: CurrencyText->SetText(std::to_string(data.HardCurrency)); break;
    default: CurrencyText->SetText("0");
    }
}
