#pragma once

#include "engine/base/Event.h"
#include "meta/shop/treasury/TreasureItem.h"

namespace Taldorin::MiniGames::Treasury {

/// The treasure chests: the kinds of chest and of reward, and the chests that the player owns, kept in the encrypted
/// store. A chest is owned, then unlocked, which starts its wait on the protected clock, then opened. No screen of the
/// game shows them.
class TreasuryItemsData : public engine::Asset {
public:
    /// Gems a second, should a wait be cut short with gems.
    static constexpr float GemPerSecondRatio = 7200;

    std::string SaveId = "TreasureChestData";
    int MaxSlots = 4;
    std::vector<Treasury::TreasureChest> TreasureChest;
    std::vector<engine::Ref<TreasureItem>> TreasuryItems;
    engine::Event<> OnChanged;

    static void Describe(engine::TypeBuilder<TreasuryItemsData>& type);

    /// The owned chests, read from the store when first asked for.
    std::vector<TreasureInfoSaveData>& TreasureSaveData();

    std::vector<TreasureInfoSaveData>& Load();
    void Save();

    /// A chest of a kind drawn evenly from the catalogue, kept when asked to.
    TreasureInfoSaveData GetNewRandom(bool slotOnly, bool save = true, float multiplier = 1);
    TreasureInfoSaveData GetNewFixed(const std::string& id, bool slotOnly, int customLevel = 0) const;
    TreasureInfoSaveData GetRandomTreasure() { return GetNewRandom(true, true); }
    TreasureInfoSaveData GetNormalTreasure() { return Keep("Normal"); }
    TreasureInfoSaveData GetEpicTreasure() { return Keep("Epic"); }
    TreasureInfoSaveData GetLegendaryTreasure() { return Keep("Legendary"); }

    const Treasury::TreasureChest* GetTreasureChest(const std::string& id) const;
    const Treasury::TreasureChest* GetTreasureChest(const TreasureInfoSaveData* record) const;
    /// The index is clamped into the catalogue.
    const Treasury::TreasureChest* GetTreasureChest(int index) const;
    engine::Ref<TreasureItem> GetTreasuryItem(int index) const;

    virtual std::vector<TreasureInfoSaveData> GetSavedSlotOnlyTreasureSlots();
    virtual std::vector<int> GetSavedSlotOnlyTreasureIndex();
    /// Starts the wait of an owned chest, unless the time limit is off.
    virtual void UnlockTreasure(TreasureInfoSaveData& record, bool disableTimeLimit);
    /// Takes the first owned chest of that kind off the list, which is kept at the next Save.
    virtual std::vector<engine::Ref<TreasureItem>> OpenTreasure(const std::string& id);
    virtual std::vector<engine::Ref<TreasureItem>> OpenTreasure(const TreasureInfoSaveData& record);
    /// True when every slot holds a chest.
    virtual bool SlotsFull();

    /// Shares the gold among the rewards, which change in place, and gives the rewards that took part. Rewards of one
    /// kind are merged into the first of them.
    std::vector<engine::Ref<TreasureItem>> AssignValuesToRewardTypes(std::vector<engine::Ref<TreasureItem>> rewards,
                                                                     int gold);

private:
    TreasureInfoSaveData Keep(const std::string& id);

    std::optional<std::vector<TreasureInfoSaveData>> saved;
};

}
