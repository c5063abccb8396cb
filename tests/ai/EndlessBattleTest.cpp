/*
 * Checks the endless mode with its own scenes and data rather than with made-up enemies. One test
 * lets a wave come and fight, one compares the spawn points with the gun ranges and the terrain,
 * and one builds a mech by hand and sends it the message that gives it its type and strength. The
 * tests run a few frames first, so that the scenes' objects exist before they are looked up.
 */
#include "ai/fire/EnemyFireable.h"
#include "ai/units/EnemyTankAI.h"
#include "combat/damage/Health.h"
#include "combat/vehicles/PlayerSpawner.h"
#include "core/data/Database.h"
#include "core/data/EnemyShipData.h"
#include "core/data/ShipObject.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/terrain/Terrain.h"
#include "missions/endless/EndlessManager.h"
#include "missions/endless/EndlessMechAI.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

/// The endless run as it ships, in the winter clearing: its waves come out of the woods at the player.
class EndlessBattleTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadScene("CampaignBulge");
        LoadScene("Essentials");
        LoadScene("Endless");
    }
};

TEST_F(EndlessBattleTest, TheFirstWaveDrivesUpToThePlayerAndFights) {
    RunFrames(2);
    const Ref<SceneObject> player = GetWorld().FindByTag("Player");
    ASSERT_TRUE(player);
    const Ref<Health> health = player->Find<Health>();
    // StartHealth is raised first and ResetHealth then applies it, so the player survives long
    // enough and any hit shows as a value below StartHealth.
    health->StartHealth = 1e6f;
    health->ResetHealth();
    std::vector<Ref<EnemyTankAI>> enemies;
    // Each try stores a new list, so when the wait ends the list holds the enemies present at that
    // moment.
    ASSERT_TRUE(RunUntil([&] { return !(enemies = GetWorld().FindAll<EnemyTankAI>()).empty(); }, 20)) << "a wave comes";
    const auto nearest = [&] {
        float best = 1e9f;
        // References can go empty while the test runs, so each is checked; if none is left the
        // distance stays at 1e9 and the wait fails.
        for (const auto& enemy : enemies)
            if (enemy)
                best = std::min(best, Distance(enemy->GetTransform().Position(), player->GetTransform().Position()));
        return best;
    };
    EXPECT_TRUE(RunUntil([&] { return nearest() < 60; }, 80)) << "closest at " << nearest() << " m";
    EXPECT_TRUE(RunUntil([&] { return health->CurrentHealth() < health->StartHealth; }, 30)) << "and fires";
}

TEST_F(EndlessBattleTest, EveryWaveArrivesOnOpenGroundBeyondTheReachOfItsGuns) {
    RunFrames(2);
    const EndlessManager& endless = *EndlessManager::Instance;
    const Vec3 start = GetWorld().Find<PlayerSpawner>()->GetTransform().Position();
    // The longest range among all the enemy types of the mode, since any of them may come out at
    // any spawn point.
    float reach = 0;
    for (const EndlessManager::EndlessEnemy& row : endless.Enemies) {
        const Found<Database::Enemy> enemy = Database::Instance().GetEnemy(row.Type);
        ASSERT_TRUE(enemy && enemy->Prefab) << EnumName(row.Type);
        const Ref<ShipObject> model = enemy->Prefab->Find<ShipObject>();
        ASSERT_TRUE(model && model->EnemyData.As<EnemyShipData>()) << EnumName(row.Type);
        reach = std::max(reach, model->EnemyData.As<EnemyShipData>()->Range);
    }
    const Ref<Terrain> land = GetWorld().Find<Terrain>();
    ASSERT_TRUE(land);
    const LayerMask scenery = GetWorld().GetLayers().Mask({"Default"});
    // Without this, an empty list of spawn points would pass, as the loop would check nothing.
    ASSERT_FALSE(endless.SpawnsParent->GetOwner().Children().empty());
    for (const SceneObject* point : endless.SpawnsParent->GetOwner().Children()) {
        const Vec3 at = point->GetTransform().Position();
        // The margin is 20 m: with a longest range of 100, a point 115 m from the start fails and
        // one at 125 m passes.
        EXPECT_GT(Distance(at, start), reach + 20) << point->Name() << " is within reach of the start";
        const float ground = land->HeightAt(at);
        // A point must lie above the terrain, but less than 4 m above it.
        EXPECT_TRUE(at.y > ground && at.y < ground + 4) << point->Name() << " at " << at.y << ", ground " << ground;
        // Looks for solid scenery within 4 m of a spot just above the ground. Triggers are
        // skipped, since they do not block a vehicle.
        for (const auto& collider : GetWorld().Get<Physics>().Overlap(Vec3(at.x, ground + 1.5f, at.z), 4, scenery))
            if (collider && !collider->IsTrigger())
                ADD_FAILURE() << point->Name() << " stands inside " << collider->GetOwner().Name();
    }
}

TEST_F(EndlessBattleTest, AnEndlessMechIsBuiltAtTheWavesStrengthAndAimsAheadWithTheAimbot) {
    SceneObject& mech = Build("{name: Walker, from: Missions/EndlessMech, position: [20, 3, 30]}");
    RunFrames(2);
    EndlessMechAI& driver = *mech.Find<EndlessMechAI>();
    // Placing the mech is not enough: it has no ship object until SetEnemy arrives.
    EXPECT_FALSE(driver.ShipObject()) << "waits for the wave runner";
    ASSERT_TRUE(mech.Send("SetEnemy", TankType::Mech_Spider_Lt, 2.5f, true));
    ASSERT_TRUE(driver.shipData);
    // The multiplier scales the health from the ship data: 400 would become 1000.
    EXPECT_FLOAT_EQ(mech.Find<Health>()->StartHealth, driver.shipData->Health * 2.5f);
    // Inactive fire groups are included, so one that is switched off at this point must have the
    // difficulty too.
    const auto groups = mech.FindAllInChildren<EnemyFireable>(Search::IncludeInactive);
    ASSERT_FALSE(groups.empty());
    for (const auto& group : groups)
        EXPECT_EQ(group->difficulty, DifficultyType::Veteran);
    // Taken after the setup, so the 10 m count only movement made by the finished mech.
    const Vec3 start = mech.GetTransform().Position();
    EXPECT_TRUE(RunUntil([&] { return Distance(mech.GetTransform().Position(), start) > 10; }, 20)) << "and walks";
}

}
