/*
 * Keeps the list of owned chests, looks up their kinds and shares gold among rewards. The list is
 * loaded on first use, changed in memory and written back whole by Save; both Load and Save raise
 * OnChanged. Owned records name their kind by id, which is looked up in the catalogue when an
 * unlock needs the wait time. Sharing gold works apart from the list: it changes the reward
 * objects it is given and saves nothing.
 */
#include "meta/shop/treasury/TreasuryItemsData.h"

#include "core/storage/SecurePlayerPrefs.h"
#include "core/storage/SerializeToString.h"
#include "engine/scene/World.h"
#include "meta/time/ProtectedTime.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using Taldorin::TimeTools::ProtectedTime;

namespace Taldorin::MiniGames::Treasury {

void TreasuryItemsData::Describe(TypeBuilder<TreasuryItemsData>& type) {
    type.Field("SaveId", &TreasuryItemsData::SaveId);
    type.Field("MaxSlots", &TreasuryItemsData::MaxSlots);
    type.Field("TreasureChest", &TreasuryItemsData::TreasureChest);
    type.Field("TreasuryItems", &TreasuryItemsData::TreasuryItems);
}

std::vector<TreasureInfoSaveData>& TreasuryItemsData::TreasureSaveData() {
    return saved ? *saved : Load();
}

// Replaces the whole list, so unsaved changes are lost and references to earlier records no longer
// hold.
std::vector<TreasureInfoSaveData>& TreasuryItemsData::Load() {
    const std::string text = SecurePlayerPrefs::GetString(SaveId);
    saved = SerializeToString::XmlDeserializeFromString<std::vector<TreasureInfoSaveData>>(text);
    if (!saved) {
        // Empty text means that nothing is stored yet, which is no reason for a warning; either
        // way the player starts with an empty list.
        if (!text.empty())
            LogWarning("{}: the saved chests under '{}' do not read; the player owns none", LogName(), SaveId);
        saved.emplace();
    }
    // Raised only once the list is set, so a handler that asks for TreasureSaveData gets it
    // instead of loading again.
    OnChanged.Raise();
    return *saved;
}

void TreasuryItemsData::Save() {
    // Going through TreasureSaveData loads the stored chests first if nothing has read them yet,
    // so an early Save does not overwrite them with an empty list.
    SecurePlayerPrefs::SetString(SaveId, SerializeToString::XmlSerializeToString(TreasureSaveData()));
    OnChanged.Raise();
}

TreasureInfoSaveData TreasuryItemsData::GetNewFixed(const std::string& id, bool slotOnly, int /*customLevel*/) const {
    TreasureInfoSaveData record;
    record.TreasureChestId = id;
    record.SlotOnly = slotOnly;
    return record;
}

TreasureInfoSaveData TreasuryItemsData::GetNewRandom(bool slotOnly, bool save, float /*multiplier*/) {
    if (TreasureChest.empty()) {
        LogWarning("{}: there are no kinds of chest to draw from", LogName());
        // This fallback record has the default kind and is not added to the owned chests, even
        // when save is true.
        return GetNewFixed(TreasureInfoSaveData().TreasureChestId, slotOnly);
    }
    const int drawn = World::Current().GetRandom().Range(0, static_cast<int>(TreasureChest.size()));
    const TreasureInfoSaveData record = GetNewFixed(TreasureChest[drawn].Id, slotOnly);
    if (save) {
        TreasureSaveData().push_back(record);
        Save();
    }
    return record;
}

TreasureInfoSaveData TreasuryItemsData::Keep(const std::string& id) {
    const TreasureInfoSaveData record = GetNewFixed(id, true);
    // The list holds a copy, so changing the returned record does not change the owned chest.
    TreasureSaveData().push_back(record);
    Save();
    return record;
}

const TreasureChest* TreasuryItemsData::GetTreasureChest(const std::string& id) const {
    // With duplicate ids the first kind wins. The pointer leads into the catalogue vector and
    // holds only until that vector changes.
    const auto found = std::ranges::find(TreasureChest, id, &Treasury::TreasureChest::Id);
    return found == TreasureChest.end() ? nullptr : &*found;
}

const TreasureChest* TreasuryItemsData::GetTreasureChest(const TreasureInfoSaveData* record) const {
    return record ? GetTreasureChest(record->TreasureChestId) : nullptr;
}

const TreasureChest* TreasuryItemsData::GetTreasureChest(int index) const {
    // An empty catalogue has to leave here, since the upper bound below would be -1 and clamp
    // needs a range that is not reversed. With four kinds, index 9 gives the last and -2 the
    // first.
    if (TreasureChest.empty())
        return nullptr;
    return &TreasureChest[std::clamp(index, 0, static_cast<int>(TreasureChest.size()) - 1)];
}

Ref<TreasureItem> TreasuryItemsData::GetTreasuryItem(int index) const {
    if (TreasuryItems.empty())
        return nullptr;
    return TreasuryItems[std::clamp(index, 0, static_cast<int>(TreasuryItems.size()) - 1)];
}

std::vector<TreasureInfoSaveData> TreasuryItemsData::GetSavedSlotOnlyTreasureSlots() {
    std::vector<TreasureInfoSaveData> slots;
    std::ranges::copy_if(TreasureSaveData(), std::back_inserter(slots), &TreasureInfoSaveData::SlotOnly);
    return slots;
}

// The indices count places in the full list: if the first and third of three chests are SlotOnly,
// the result is 0 and 2. Adding or removing chests can make them stale.
std::vector<int> TreasuryItemsData::GetSavedSlotOnlyTreasureIndex() {
    std::vector<int> indices;
    const std::vector<TreasureInfoSaveData>& owned = TreasureSaveData();
    for (int index = 0; index < static_cast<int>(owned.size()); ++index)
        if (owned[index].SlotOnly)
            indices.push_back(index);
    return indices;
}

bool TreasuryItemsData::SlotsFull() {
    return static_cast<int>(GetSavedSlotOnlyTreasureIndex().size()) >= MaxSlots;
}

// The record has to be an element of TreasureSaveData itself; a copy would be changed here, but
// Save would write the list without the change. With the time limit off, or for an unknown kind,
// the chest still counts as unlocking and RemainingTime keeps its earlier value.
void TreasuryItemsData::UnlockTreasure(TreasureInfoSaveData& record, bool disableTimeLimit) {
    record.Unlocking = true;
    if (!disableTimeLimit) {
        if (const Treasury::TreasureChest* kind = GetTreasureChest(&record))
            record.RemainingTime = (ProtectedTime::GetUTCTime() + Span::FromSeconds(kind->WaitTime)).Ticks();
        else
            LogWarning("{}: there is no chest of the kind '{}' to take a wait from", LogName(), record.TreasureChestId);
    }
    Save();
}

std::vector<Ref<TreasureItem>> TreasuryItemsData::OpenTreasure(const std::string& id) {
    std::vector<TreasureInfoSaveData>& owned = TreasureSaveData();
    const auto found = std::ranges::find(owned, id, &TreasureInfoSaveData::TreasureChestId);
    if (found == owned.end())
        return {};
    // Copied before the erase, which destroys or overwrites the element that found points to.
    const TreasureInfoSaveData record = *found;
    owned.erase(found);
    return OpenTreasure(record);
}

std::vector<Ref<TreasureItem>> TreasuryItemsData::OpenTreasure(const TreasureInfoSaveData& /*record*/) {
    return {};
}

std::vector<Ref<TreasureItem>> TreasuryItemsData::AssignValuesToRewardTypes(std::vector<Ref<TreasureItem>> rewards,
                                                                            int gold) {
    std::vector<Ref<TreasureItem>> accepted;
    // Rewards with a fixed value come first and lower the sum that the others share. If they use
    // it up, the others are left out of the result.
    for (const Ref<TreasureItem>& reward : rewards)
        if (reward && reward->GetFixedValue() >= 1) {
            accepted.push_back(reward);
            gold -= reward->GetFixedValue();
            reward->AssignValue(0);
        }
    if (gold > 0) {
        std::vector<Ref<TreasureItem>> open;
        for (const Ref<TreasureItem>& reward : rewards)
            if (reward && std::ranges::find(accepted, reward) == accepted.end())
                open.push_back(reward);
        Random& random = World::Current().GetRandom();
        // Each open reward draws a share of what is left, up to its cap, and the last is offered
        // the whole rest whatever its cap. With 1000 gold and a cap of 0.5, the first draws from 2
        // to 500; if a gold reward draws 300, 700 remain for the next.
        for (size_t index = 0; index < open.size() && gold > 0; ++index) {
            const bool last = index + 1 == open.size();
            const int share = last ? gold
                                   : static_cast<int>(std::nearbyint(
                                         random.Range(2.f, static_cast<float>(gold) * open[index]->Cap())));
            accepted.push_back(open[index]);
            // Subtracts what the reward says it took, not what it was offered, so gold it refuses
            // stays for those after it.
            gold -= open[index]->AssignValue(share);
        }
    }
    // Compares exact types, so gold of 300 and of 700 become one reward of 1000, while gems and
    // gold stay apart although both derive from AmountTreasure. After an erase, later stays put
    // because the next reward has moved into its place.
    for (size_t index = 0; index < accepted.size(); ++index)
        for (size_t later = index + 1; later < accepted.size();)
            if (typeid(*accepted[later]) == typeid(*accepted[index]) && accepted[index]->Duplicate(*accepted[later]))
                accepted.erase(accepted.begin() + static_cast<std::ptrdiff_t>(later));
            else
                ++later;
    return accepted;
}

}
