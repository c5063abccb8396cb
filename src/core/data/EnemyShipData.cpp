/*
 * Names the fields of an enemy's stats for the type builder. These are plain numbers, with no
 * upgrade levels or ranges to work out.
 */
#include "core/data/EnemyShipData.h"

using namespace engine;

void EnemyShipData::Describe(TypeBuilder<EnemyShipData>& type) {
    // Brings in the name and flag that the base class describes, so they are not listed again
    // here.
    type.Base<ShipDataObject>();
    type.Field("DestructionReward", &EnemyShipData::DestructionReward);
    type.Field("Damage", &EnemyShipData::Damage);
    type.Field("FireRate", &EnemyShipData::FireRate);
    type.Field("Range", &EnemyShipData::Range);
    type.Field("Health", &EnemyShipData::Health);
    type.Field("Speed", &EnemyShipData::Speed);
}
