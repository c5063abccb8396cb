/*
 * Describes the fields of a chest kind and of an owned chest's saved record, and resolves a kind's
 * display name and reward types from the names it stores.
 */
#include "meta/shop/treasury/TreasureChest.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Terms.h"

using namespace engine;

namespace Taldorin::MiniGames::Treasury {

void TreasureChest::Describe(TypeBuilder<TreasureChest>& type) {
    type.Field("Id", &TreasureChest::Id);
    type.Field("NameLocalization", &TreasureChest::NameLocalization);
    type.Field("TextColor", &TreasureChest::TextColor);
    type.Field("Icon", &TreasureChest::Icon);
    type.Field("MeshTemplate", &TreasureChest::MeshTemplate);
    type.Field("_rarity", &TreasureChest::_rarity);
    type.Field("_Weight", &TreasureChest::_Weight);
    type.Field("SupportedTypes", &TreasureChest::SupportedTypes);
    type.Field("TotalTreasureItems", &TreasureChest::TotalTreasureItems);
    type.Field("RarityMinItems", &TreasureChest::RarityMinItems);
    type.Field("RarityMaxItems", &TreasureChest::RarityMaxItems);
    type.Field("WaitTime", &TreasureChest::WaitTime);
    type.Field("UnlockType", &TreasureChest::UnlockType);
    type.Field("_isRandomItem", &TreasureChest::_isRandomItem);
}

std::string TreasureChest::ItemName() const {
    return Translate(NameLocalization);
}

// Gives one entry for each name, in the same order, so a name that finds no type leaves a null
// entry that callers have to check for.
std::vector<const TypeInfo*> TreasureChest::GetSupportedTypes() const {
    std::vector<const TypeInfo*> types;
    for (const std::string& name : SupportedTypes)
        types.push_back(World::Current().Types().Find(name));
    return types;
}

// A record points to its kind by id alone. Changing a kind's Id in the catalogue therefore leaves
// the chests already saved under the old one without a kind.
void TreasureInfoSaveData::Describe(TypeBuilder<TreasureInfoSaveData>& type) {
    type.Field("TreasureChestId", &TreasureInfoSaveData::TreasureChestId);
    // Holds the end of the wait, so it needs no updating while the wait runs.
    type.Field("RemainingTime", &TreasureInfoSaveData::RemainingTime);
    type.Field("Unlocking", &TreasureInfoSaveData::Unlocking);
    type.Field("SlotOnly", &TreasureInfoSaveData::SlotOnly);
    type.Field("Value", &TreasureInfoSaveData::Value);
    type.Field("PushNotificationId", &TreasureInfoSaveData::PushNotificationId);
}

}
