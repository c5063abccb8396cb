/*
 * Lays the fitted ids of a saved record, if one loads, over a default one; the garage is told
 * last, once the new record has been saved.
 */
#include "meta/rewards/vehicles/RewardVehicle.h"

#include "combat/vehicles/CharacterShip.h"
#include "core/data/ShipStats.h"
#include "meta/garage/GarageMenu.h"

void RewardVehicle::Grant(const std::string& shipId) {
    ::ShipStats stats = CharacterShip::CreateDefaultShipsStats(true);
    if (const std::optional<::ShipStats> fitted = ShipStats::Load(shipId)) {
        stats.SkinId = fitted->SkinId;
        stats.FlagId = fitted->FlagId;
        stats.SpecialGunId = fitted->SpecialGunId;
    }
    stats.Save(shipId);
    Taldorin::Garage::GarageMenu::UnlockVehicle(shipId);
}
