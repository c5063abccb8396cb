/*
 * Lists a commander's fields for the type builder, and picks his bonus for an upgrade slot.
 */
#include "core/data/CommanderDataObject.h"

using namespace engine;

void CommanderDataObject::Describe(TypeBuilder<CommanderDataObject>& type) {
    type.Field("Name", &CommanderDataObject::Name);
    type.Field("Avatar", &CommanderDataObject::Avatar);
    type.Field("AvatarBW", &CommanderDataObject::AvatarBW);
    type.Field("Rank", &CommanderDataObject::Rank);
    type.Field("Locked", &CommanderDataObject::Locked);
    type.Field("SoftCurrency", &CommanderDataObject::SoftCurrency);
    type.Field("HardCurrency", &CommanderDataObject::HardCurrency);
    type.Field("PrimaryGun", &CommanderDataObject::PrimaryGun);
    type.Field("AutomaticGun", &CommanderDataObject::AutomaticGun);
    type.Field("Armor", &CommanderDataObject::Armor);
    type.Field("Speed", &CommanderDataObject::Speed);
}

// The names of slots and fields differ: SecondaryGun reads AutomaticGun, so a commander whose
// AutomaticGun is 5 gives 5 for it. A slot without a case leaves the switch and gets 0, so a new
// stat needs a case here.
float CommanderDataObject::GetCommanderValue(UpgradeSlotType slot) const {
    switch (slot) {
    case UpgradeSlotType::PrimairyGun: return PrimaryGun;
    case UpgradeSlotType::SecondaryGun: return AutomaticGun;
    case UpgradeSlotType::Armor: return Armor;
    case UpgradeSlotType::Speed: return Speed;
    }
    return 0;
}
