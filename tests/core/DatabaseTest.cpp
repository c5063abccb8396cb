/*
 * Tests the lookups of the game's catalogue against a small one written for the purpose. The
 * fixture puts the catalogue, its model templates and its data assets into the world's content,
 * and the database singleton is then read through its getters. Entries name their models and data
 * by path, so many checks follow a chain from entry to template to ship data. Failed lookups are
 * checked by their empty result and by the errors they log, which a test takes out of the log as
 * it goes.
 */
#include "core/data/Database.h"
#include "core/data/EnemyShipData.h"
#include "core/data/ShipObject.h"
#include "engine/content/Library.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A small catalogue of its own, in place of the game's.
class DatabaseTest : public WorldTest {
protected:
    // The base class comes first because AddContent needs its world. All content is in place
    // before a test first asks for the database.
    void SetUp() override {
        WorldTest::SetUp();
        // The entries hold the awkward cases on purpose: two tanks share the id Tiger, the second
        // without a path; Cart has a Prefab that differs from its Path; one gun id is the
        // beginning of the other; Gold has no path.
        AddContent("templates/Singleton/Database.yaml", R"(
Database:
  Tanks:
    - {ID: Tiger, TankType: German_Panther, ShopItem: true, Path: Models/Tiger}
    - {ID: Tiger, TankType: UK_Cromwell}
    - {ID: Cart, Prefab: /Models/Cart, Path: Models/Tiger}
  Enemies: [{Type: Boss_Leviathan, Path: Models/Cart}]
  Guns: [{ID: Cannon75, Path: Models/Gun}, {ID: Cannon, Path: Models/Cart}]
  Projectiles: [{Type: Cannons, Path: Models/Cart, HitEffectPath: Models/Gun, ProjectileData: Data/Shell}]
  Pickups: [{Type: Gold}]
  Commanders: [Data/Sergeant]
  Missions: [Data/First, Data/Second]
  Dialogues: [{DialogueID: Intro, DialogueData: Data/Intro}, {DialogueID: Empty}]
  DialogueCharacters: [{DialogueCharacterID: Soldier, Name: Private, Path: Faces/Private}]
  Flags: [{ID: Default}, {ID: Red, Path: Flags/Red, Path2: Flags/RedCloth}]
)");
        // Tiger leads to a player's vehicle data and Cart to an enemy's, a difference the vehicle
        // test depends on.
        AddContent("templates/Models/Tiger.yaml", "ShipObject: {ShipData: Data/TigerData}\n");
        AddContent("templates/Models/Cart.yaml", "ShipObject: {ShipData: Data/CartData}\n");
        AddContent("templates/Models/Gun.yaml", "tag: gun\n");
        // An asset is found by file name and entry name together, so the entry TigerData here is
        // Data/TigerData in the references above.
        AddContent("assets/Data.yaml", R"(
- {name: TigerData, type: PlayerShipData, UIFriendlyName: Tiger, ArmorLvlMin: 0.2, ArmorLvlMax: 0.8}
- {name: CartData, type: EnemyShipData, Health: 300, DestructionReward: 50}
- {name: Shell, type: ProjectileData, ProjectileType: Cannons, FireRate: 1.5}
- {name: Sergeant, type: CommanderDataObject, Name: Sgt. Vale, Armor: 0.1}
- {name: First, type: MissionDataObject, SubTitle: Dawn}
- {name: Second, type: MissionDataObject, SubTitle: Dusk}
- name: Intro
  type: DialogueData
  Dialogue: {Dialogues: [{Character: Soldier, Text: Move out!}]}
)");
        AddContent("assets/Flags.yaml", "- {name: Red, type: Sprite}\n");
    }

    Database& Catalogue() { return Database::Instance(); }
};

TEST_F(DatabaseTest, AGunIdIsCutAtItsFirstUnderscoreD) {
    EXPECT_EQ(Catalogue().GetGun("Cannon75_d2")->ID, "Cannon75");
    // The cut is at the first "_d", so "Cannon_d7_d1" becomes "Cannon" and not "Cannon_d7". An id
    // without the mark is used whole.
    EXPECT_EQ(Catalogue().GetGun("Cannon_d7_d1")->ID, "Cannon");
    EXPECT_EQ(Catalogue().GetGun("Cannon75")->Prefab->Tag(), "gun");

    EXPECT_FALSE(Catalogue().GetGun("Howitzer_d3"));
    // The message carries the id after the cut, not the one passed in.
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable to find Gun! ID: Howitzer"));
}

TEST_F(DatabaseTest, LookupsLoadWhatIsNamedByPathOnlyAndTheEarlierEntryWins) {
    // Both Tiger entries match. The German_Panther type shows that the earlier one is returned.
    const Found<Database::Tank> tiger = Catalogue().GetTank("Tiger");
    EXPECT_EQ(tiger->TankType, TankType::German_Panther);
    EXPECT_EQ(tiger->Prefab.Get(), GetWorld().GetLibrary().FindTemplate("Models/Tiger").Get());

    // A template already set is kept, whatever its path says.
    EXPECT_EQ(Catalogue().GetTank(2)->Prefab->Find<ShipObject>()->ShipData->Path(), "Data/CartData");
    // An entry without a path is still found, but its Prefab stays empty, so finding the entry
    // does not promise a model.
    EXPECT_FALSE(Catalogue().GetPickup(PickupType::Gold)->Prefab);

    const Found<Database::Projectile> shell = Catalogue().GetProjectile(ProjectileType::Cannons);
    // One lookup fills both templates, Shell from Path and HitEffect from HitEffectPath, and the
    // projectile data as well.
    EXPECT_TRUE(shell->Shell && shell->HitEffect);
    EXPECT_EQ(shell->ProjectileData->FireRate, 1.5f);
    EXPECT_EQ(Catalogue()
                  .GetEnemy(TankType::Boss_Leviathan)
                  ->Prefab->Find<ShipObject>()
                  ->ShipData.As<EnemyShipData>()
                  ->Health,
              300);
}

TEST_F(DatabaseTest, VehicleFiguresComeFromTheModelsData) {
    // The number is the position in the tank list. From there the way goes through the entry's
    // prefab and its ShipObject to the ship data.
    const Ref<PlayerShipData> data = Catalogue().GetTankData(0);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->UIFriendlyName, "Tiger");
    EXPECT_EQ(data->GetUpgradeLevel(UpgradeSlotType::Armor, true), 0.8f);

    // An enemy's figures, and a tank with no model, are no player's vehicle.
    EXPECT_FALSE(Catalogue().GetTankData(2));
    // Position 1 is the second Tiger, which names no model. Position 3 is past the end of the
    // three entries.
    EXPECT_FALSE(Catalogue().GetTankData(1));
    EXPECT_FALSE(Catalogue().GetTankData(3));
    // One error for each of the three failed lookups, and none from the successful one at the top.
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(DatabaseTest, MissionsGoByLevelFromOne) {
    // Levels start at 1, so level 1 is the first mission in the list. Lower values, even -5, give
    // that mission too.
    for (const int level : {-5, 0, 1})
        EXPECT_EQ(Catalogue().GetMission(level)->SubTitle, "Dawn");
    EXPECT_EQ(Catalogue().GetMission(2)->SubTitle, "Dusk");

    // The upper end is not clamped: with two missions, level 3 gives nothing and logs an error.
    // The catalogue has no special missions, so level 1 fails there as well.
    EXPECT_FALSE(Catalogue().GetMission(3));
    EXPECT_FALSE(Catalogue().GetSpecialMission(1));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(DatabaseTest, CommandersDialoguesSpeakersAndFlags) {
    EXPECT_EQ(Catalogue().GetCommander("Sergeant")->Name, "Sgt. Vale");
    // Commanders go by the name of their asset, Sergeant, and not by the Name field shown to the
    // player.
    EXPECT_FALSE(Catalogue().GetCommander("Sgt. Vale"));
    // Taking the errors also empties the list, so the next check sees only what was logged after
    // this one.
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable to find Commander!"));

    EXPECT_EQ(Catalogue().GetDialogueData("Intro")->Dialogue.Dialogues.at(0).Text, "Move out!");
    // The id exists, but its entry has no data, and this is reported just like an unknown id.
    EXPECT_FALSE(Catalogue().GetDialogueData("Empty"));
    EXPECT_FALSE(Catalogue().GetDialogueCharacter(DialogueCharacterID::Narrator));
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable to find DialogueData!", "Unable to find DialogueCharacter!"));
    EXPECT_EQ(Catalogue().GetDialogueCharacter(DialogueCharacterID::Soldier)->Name, "Private");

    // Unlike the other lookups in this test, an unknown flag is not logged as an error.
    EXPECT_FALSE(Catalogue().GetFlag("Blue"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // Fills in the icons of a list of flags from their paths. The Default flag has no path and
    // keeps an empty icon.
    Database::InitFlag(Catalogue().Flags);
    EXPECT_EQ(Catalogue().Flags[1].Icon->Path(), "Flags/Red");
    EXPECT_FALSE(Catalogue().Flags[0].Icon);
}

}
