/*
 * Checks the chest data that ships with the treasury: which owned chests take up slots and outlast
 * a restart, what unlocking writes into a chest, and how an amount of gold is divided among reward
 * kinds. The fixture hands out the shared asset, and each test works on it directly, as the shop's
 * own data.
 */
#include "core/storage/SecurePlayerPrefs.h"
#include "core/utility/UtilityFunctions.h"
#include "flow/account/Account.h"
#include "meta/shop/treasury/GemTreasure.h"
#include "meta/shop/treasury/GoldTreasure.h"
#include "meta/shop/treasury/TreasuryItemsData.h"
#include "meta/time/ProtectedTime.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Taldorin::MiniGames::Treasury;

namespace {

/// The chests as they ship.
class TreasuryTest : public WorldTest {
protected:
    // Looks the asset up on each call instead of keeping it, so the same expression serves before
    // and after Restart().
    TreasuryItemsData& Chests() {
        return *Taldorin::Utility::UtilityFunctions::GetAsset<TreasuryItemsData>("Shop/Treasury");
    }
};

TEST_F(TreasuryTest, OwnedChestsFillTheSlotsAndAreKeptInOrder) {
    EXPECT_TRUE(Chests().TreasureSaveData().empty());
    EXPECT_FALSE(Chests().SlotsFull()) << "a fresh player has every slot free";
    Chests().GetEpicTreasure();
    Chests().GetEpicTreasure();
    Chests().GetNormalTreasure();
    // This chest is made with false and put into the list by hand, so Save() has to follow for it
    // to be there after the restart.
    Chests().TreasureSaveData().push_back(Chests().GetNewFixed("Legendary", false));
    Chests().Save();
    EXPECT_FALSE(Chests().SlotsFull()) << "a chest outside the slots takes none";
    Chests().GetLegendaryTreasure();
    EXPECT_TRUE(Chests().SlotsFull());

    Restart();
    const std::vector<TreasureInfoSaveData>& owned = Chests().TreasureSaveData();
    ASSERT_EQ(owned.size(), 5u);
    EXPECT_EQ(owned[0].TreasureChestId, "Epic");
    EXPECT_EQ(owned[1].TreasureChestId, "Epic");
    // In the order gained, the list is Epic 0, Epic 1, the normal chest 2, the hand-made one 3 and
    // the Legendary 4. Index 3 is left out because that chest holds no slot, which leaves four for
    // a full set.
    EXPECT_THAT(Chests().GetSavedSlotOnlyTreasureIndex(), testing::ElementsAre(0, 1, 2, 4));
    // No chest with the id Gold is owned, so nothing comes out and nothing is removed. Opening
    // Epic takes away one of the two, from five chests to four.
    EXPECT_TRUE(Chests().OpenTreasure("Gold").empty());
    Chests().OpenTreasure("Epic");
    EXPECT_EQ(Chests().TreasureSaveData().size(), 4u);
}

TEST_F(TreasuryTest, UnlockingStartsTheWaitOnTheProtectedClock) {
    TreasureInfoSaveData chest = Chests().GetNormalTreasure();
    const Date now = Taldorin::TimeTools::ProtectedTime::GetUTCTime();
    Chests().UnlockTreasure(chest, false);
    EXPECT_TRUE(chest.Unlocking);
    // RemainingTime holds the tick at which the wait ends, not its length. The exact match needs
    // the protected clock to read the same here and inside UnlockTreasure, so no frame may run
    // between them.
    EXPECT_EQ(chest.RemainingTime, (now + Span::FromSeconds(60)).Ticks());

    // Differs from the first case in both its id and the flag passed to UnlockTreasure; the chest
    // still counts as unlocking, but holds -1 in place of an end time.
    TreasureInfoSaveData unknown = Chests().GetNewFixed("Mythic", true);
    Chests().UnlockTreasure(unknown, true);
    EXPECT_TRUE(unknown.Unlocking);
    EXPECT_EQ(unknown.RemainingTime, -1);
    // Text that can't be parsed loads as an empty list.
    SecurePlayerPrefs::SetString("TreasureChestData", "<broken");
    EXPECT_TRUE(Chests().Load().empty());
}

TEST_F(TreasuryTest, GoldIsSharedAmongTheRewardsAndOneKindIsMerged) {
    const Ref<TreasureItem> gold = Chests().GetTreasuryItem(0);
    const Ref<TreasureItem> gems = Chests().GetTreasuryItem(1);
    ASSERT_TRUE(gold.As<GoldTreasure>() && gems.As<GemTreasure>());
    // Only the bounds of the gold share are certain, so they are tried over twenty runs.
    for (int run = 0; run < 20; ++run) {
        const auto shared = Chests().AssignValuesToRewardTypes({gold, gems}, 1000);
        ASSERT_EQ(shared.size(), 2u);
        const int share = gold->Amount();
        EXPECT_GE(share, 2);
        EXPECT_LE(share, 1000);
        // Whatever gold leaves over is turned into gems, rounded up: a share of 400 leaves 600,
        // and (600 + 499) / 500 is 2; a share of 1000 leaves 0 and gives no gem.
        EXPECT_EQ(gems->Amount(), (1000 - share + 499) / 500) << "a part of 500 is a whole gem";
    }

    // The clone belongs to this pointer, so it has to live as long as the merged list is read.
    const std::unique_ptr<TreasureItem> second = gold->Clone();
    const auto merged = Chests().AssignValuesToRewardTypes({gold, Ref<TreasureItem>(*second)}, 100);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0]->Amount(), 100);

    // The value is given in gold: 1200 is 2.4 parts of 500, which rounds up to 3 gems.
    gems->AssignValue(1200);
    gems->GetTreasury();
    EXPECT_EQ(Account::Instance().HardCurrency(), 3) << "gems are paid as gold";
}

}
