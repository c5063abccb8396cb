/*
 * Describes a vehicle's saved record and moves it to and from the preferences as XML text. Loading
 * and saving build their key in one shared function, so a record is found again under the id it
 * was saved with.
 */
#include "core/data/ShipStats.h"

#include "core/storage/SecurePlayerPrefs.h"
#include "core/storage/SerializeToString.h"

using namespace engine;

namespace {

// An id of "Fox" gives the key "Fox_Stats"; changing the suffix would leave existing records
// unfound.
std::string KeyOf(const std::string& shipId) {
    return shipId + "_Stats";
}

}

void UpgradeSlotInfo::Describe(TypeBuilder<UpgradeSlotInfo>& type) {
    type.Field("Level", &UpgradeSlotInfo::Level);
    type.Field("SlotType", &UpgradeSlotInfo::SlotType);
}

void ShipStats::Describe(TypeBuilder<ShipStats>& type) {
    type.Field("Upgrades", &ShipStats::Upgrades);
    type.Field("Unlocked", &ShipStats::Unlocked);
    type.Field("SkinId", &ShipStats::SkinId);
    type.Field("FlagId", &ShipStats::FlagId);
    type.Field("SpecialGunId", &ShipStats::SpecialGunId);
}

std::optional<ShipStats> ShipStats::Load(const std::string& shipId) {
    return SerializeToString::XmlDeserializeFromString<ShipStats>(SecurePlayerPrefs::GetString(KeyOf(shipId)));
}

void ShipStats::Save(const std::string& shipId) const {
    SecurePlayerPrefs::SetString(KeyOf(shipId), SerializeToString::XmlSerializeToString(*this));
}
