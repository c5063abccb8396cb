/*
 * Feeds the Database's flags into the paged list and flies a tried flag on the vehicle straight
 * away.
 */
#include "meta/garage/customization/FlagsUI.h"

#include "core/data/Database.h"
#include "meta/garage/GarageMenu.h"

using namespace engine;

namespace Taldorin::Customization {

void FlagsUI::Describe(TypeBuilder<FlagsUI>& type) {
    type.Base<CustomizationUI>();
    type.Field("FlagPrice", &FlagsUI::FlagPrice);
}

void FlagsUI::OnWake() {
    CustomizationUI::OnWake();
    Database::InitFlag(Database::Instance().Flags);
}

void FlagsUI::OnDisabled() {
    CustomizationUI::OnDisabled();
    PutSavedSkinBack();
    // The record holds the last equipped flag, so this drops one that was only previewed.
    if (_garagePlayer)
        _garagePlayer->SetFlag(_garagePlayer->ShipStats().FlagId);
}

int FlagsUI::EntryCount() const {
    return static_cast<int>(Database::Instance().Flags.size());
}

CustomizationUI::Entry FlagsUI::EntryAt(int index) const {
    // The index must be below EntryCount, as at() throws past the end.
    const Database::Flag& flag = Database::Instance().Flags.at(index);
    return {flag.ID, flag.Icon, nullptr, FlagPrice, CurrencyType::HardCurrency};
}

void FlagsUI::TryOn(const std::string& id) {
    if (_garagePlayer)
        _garagePlayer->SetFlag(id);
}

}
