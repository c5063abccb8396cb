/*
 * Describes a model's gun slots and its links to its figures. Both links are typed as the common
 * base, which has just a name and a flag, so code that needs stats must first get the derived
 * type.
 */
#include "core/data/ShipObject.h"

using namespace engine;

void GunSlot::Describe(TypeBuilder<GunSlot>& type) {
    type.Field("SlotType", &GunSlot::SlotType);
    type.Field("Controllable", &GunSlot::Controllable);
    type.Field("Locations", &GunSlot::Locations);
    type.Field("YRotation", &GunSlot::YRotation);
    type.Field("RotationLimit", &GunSlot::RotationLimit);
    type.Field("UpgradeGunNames", &GunSlot::UpgradeGunNames);
}

void ShipObject::Describe(TypeBuilder<ShipObject>& type) {
    type.Field("ShipData", &ShipObject::ShipData);
    type.Field("EnemyData", &ShipObject::EnemyData);
    type.Field("GunSlots", &ShipObject::GunSlots);
}
