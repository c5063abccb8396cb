/*
 * Checks the data assets for vehicles, commanders, special guns and missions: what a field holds
 * when it is left out, and what a lookup returns when nothing fits. Most tests write a short YAML
 * asset into the world's content and read it back through the library as a typed object. One test
 * fills the objects directly in code, as it needs no loading.
 */
#include "core/data/CommanderDataObject.h"
#include "core/data/MissionDataObject.h"
#include "core/data/PlayerShipData.h"
#include "core/data/SpecialGun.h"
#include "engine/content/Library.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class DataAssetsTest : public WorldTest {
protected:
    // The file name Test.yaml gives the asset its library name "Test". Both are fixed, so a test
    // should make only one asset this way. T has to match the type named in the YAML.
    template <class T>
    T& Asset(const std::string& yaml) {
        AddContent("assets/Test.yaml", yaml);
        return *GetWorld().GetLibrary().FindAsset<T>("Test");
    }
};

TEST_F(DataAssetsTest, AVehicleIsLockedAtFirstAndFindsItsModifiersAndSkins) {
    PlayerShipData& data = Asset<PlayerShipData>(R"(
type: PlayerShipData
GunModifiers: [{SlotType: SideGunsB, Damage: 2}]
Skins: [{Id: Winter, Cost: 40}, {Id: Default}, {Id: Winter, Cost: 90}]
ShopCameraSettings: {Offset: 6, Ease: OutBack}
UpgradeItems: [{UpgradeSlot: Speed, UpgradeCurrencys: [{Currency: 100}, {CurrencyType: HardCurrency, Currency: 5}]}]
)");

    // Neither Locked nor RewardMultiplier is in the YAML, so these are the defaults of the type.
    EXPECT_TRUE(data.Locked);
    EXPECT_EQ(data.RewardMultiplier, 1);
    EXPECT_EQ(data.GetGunModifiers(SlotType::SideGunsB).Damage, 2);
    const GunSlotTypeModifier none = data.GetGunModifiers(SlotType::GerGunsC);
    // A slot without an entry gets a neutral modifier. The product checks the three factors
    // together, so they can be multiplied in without a test for a missing entry.
    EXPECT_EQ(none.Damage * none.Range * none.FireRate, 1);
    // Two skins are called Winter, and the first in the list wins: 40, not 90.
    EXPECT_EQ(data.GetSkin("Winter")->Cost, 40);
    EXPECT_EQ(data.GetSkin("")->Id, "Default");
    EXPECT_FALSE(data.GetSkin("Desert"));
    EXPECT_EQ(data.ShopCameraSettings.Ease, Ease::OutBack);
    // The first price names no currency type and so counts as soft currency.
    EXPECT_EQ(data.UpgradeItems.at(0).UpgradeCurrencys.at(0).CurrencyType, CurrencyType::SoftCurrency);
    EXPECT_EQ(data.UpgradeItems.at(0).UpgradeCurrencys.at(1).Currency, 5);
}

TEST_F(DataAssetsTest, StatsAndBonusesGoBySlotAndAreZeroForWhatIsNoSlot) {
    PlayerShipData data;
    data.PrimaryGunLvlMin = 0.1f;
    data.PrimaryGunLvlMax = 0.9f;
    data.SpeedLvlMax = 0.7f;
    CommanderDataObject commander;
    commander.AutomaticGun = 0.3f;

    // The flag picks the end of the range: false gives the minimum of 0.1, true the maximum of
    // 0.9.
    EXPECT_EQ(data.GetUpgradeLevel(UpgradeSlotType::PrimairyGun, false), 0.1f);
    EXPECT_EQ(data.GetUpgradeLevel(UpgradeSlotType::PrimairyGun, true), 0.9f);
    EXPECT_EQ(data.GetUpgradeLevel(UpgradeSlotType::Speed, true), 0.7f);
    // The commander's value for the secondary gun is kept in the field AutomaticGun.
    EXPECT_EQ(commander.GetCommanderValue(UpgradeSlotType::SecondaryGun), 0.3f);
    EXPECT_TRUE(commander.Locked);
    // These values lie on either side of the valid slots. Both lookups must give 0 for them rather
    // than fail.
    for (const int slot : {-1, 4}) {
        EXPECT_EQ(data.GetUpgradeLevel(static_cast<UpgradeSlotType>(slot), true), 0);
        EXPECT_EQ(commander.GetCommanderValue(static_cast<UpgradeSlotType>(slot)), 0);
    }
}

TEST_F(DataAssetsTest, SpecialGunsTurnFractionsIntoDamageAndIntervals) {
    SpecialGun& gun =
        Asset<SpecialGun>("{type: SpecialGun, ID: Rockets, Damage: 0.5, FireRate: 0.25, Sprite: Icons/Rockets}");

    EXPECT_EQ(gun.CalculateDamage(), 300);
    // Both results fit 10 * (1 - FireRate): 0.25 gives 7.5 and 1 gives 0. The result is an
    // interval, so a higher rate makes it shorter.
    EXPECT_EQ(gun.CalculateFireRate(), 7.5f);
    gun.FireRate = 1;
    EXPECT_EQ(gun.CalculateFireRate(), 0);
    EXPECT_EQ(gun.Sprite.Path(), "Icons/Rockets");
}

TEST_F(DataAssetsTest, MissionRewardsGoByDifficultyAndANegativeOneMarksNone) {
    MissionDataObject& mission = Asset<MissionDataObject>(R"(
type: MissionDataObject
EasyMoneyReward: 100
EasyGoldReward: 1
MediumMoneyReward: 200
MediumGoldReward: -1
HardMoneyReward: 0
HardGoldReward: 0
DifficultyModifiers: [{Type: Normal, TargetShip: 2}, {Type: Hard, BaseDifficultyModifier: 0.5}]
)");

    int soft = 0;
    int hard = 0;
    mission.GetReward(1, soft, hard);
    EXPECT_EQ(soft, 200);
    // Here 2 is a difficulty whose reward is 0, while 3 and -1 are no difficulty at all. The first
    // round starts with soft at 200, so the call must overwrite the old value.
    for (const int difficulty : {2, 3, -1}) {
        mission.GetReward(difficulty, soft, hard);
        EXPECT_EQ(soft, 0) << difficulty;
    }
    EXPECT_TRUE(mission.HasDifficulty(0));
    // The medium gold reward of -1 makes this difficulty absent, although its money reward is 200.
    // Rewards of 0, as for hard, still count as present.
    EXPECT_FALSE(mission.HasDifficulty(1));
    EXPECT_TRUE(mission.HasDifficulty(2));
    EXPECT_EQ(mission.DifficultyModifiers.size(), 2u);
    EXPECT_EQ(mission.DifficultyModifiers[1].BaseDifficultyModifier, 0.5f);
}

}
