#include "combat/Battlefield.h"
#include "combat/damage/Health.h"
#include "combat/vehicles/CharacterShip.h"
#include "combat/vehicles/Enemy.h"
#include "combat/vehicles/PlayerSpawner.h"
#include "combat/weapons/Fireable.h"
#include "core/data/Database.h"
#include "core/data/ShipObject.h"
#include "core/events/EventManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "flow/account/Account.h"

using namespace engine;

namespace {

/// Every vehicle of the database on the first campaigns' land.
class FleetTest : public Battlefield {};

TEST_F(FleetTest, EveryGarageVehicleDrivesOrWalksFromTheOneSpawner) {
    Database& database = Database::Instance();
    ASSERT_EQ(database.Tanks.size(), 36u) << "with the ground units and the convoy truck";
    ASSERT_EQ(std::count_if(database.Tanks.begin(), database.Tanks.end(), [](auto& tank) { return tank.ShopItem; }), 11)
        << "the shop's seven tanks and four mechs come first";
    for (int index = 7; index <= 10; ++index)
        EXPECT_EQ(database.Tanks[static_cast<size_t>(index)].ID, fmt::format("Mech_DLC{}", index - 6));
    for (int index = 0; index < 18; ++index) {
        ASSERT_TRUE(database.GetTankData(index)) << index;
        Account::Instance().SetCurrentShipIndex(index);
        const float x = -300 + static_cast<float>(index) * 12;
        PlayerSpawner& spawner = PlaceSpawner(x, -250);
        SceneObject& vehicle = *spawner.Spawned();
        const std::string& id = vehicle.Find<CharacterShip>()->ShipID();
        EXPECT_EQ(id, database.Tanks[static_cast<size_t>(index)].ID);
        const Vec3 start = vehicle.GetTransform().Position();
        GetWorld().Get<Input>().KeyDown(Key::W);
        RunSeconds(3);
        GetWorld().Get<Input>().KeyUp(Key::W);
        EXPECT_GT(vehicle.GetTransform().Position().z - start.z, 8) << id;
        EXPECT_GT(vehicle.GetTransform().Up().y, 0.9f) << id;
        vehicle.Destroy();
        spawner.GetOwner().Destroy();
        RunFrames(1);
    }
}

TEST_F(FleetTest, AComputerDrivenUnitTakesItsStrengthFromItsFiguresAndTheDifficulty) {
    Object mission;
    EventManager::OnRequestDifficulty.Add(&mission, [] { return 0.8f; });
    std::vector<Ref<Transform>> registered;
    EventManager::OnRegisterEnemy.Add(&mission, [&](Ref<Transform> unit) { registered.push_back(unit); });
    SceneObject& unit = Build(fmt::format(
        "{{name: Unit, position: [0, {}, 0], Enemy: {{TankType: USA_M4_Sherman}}, Health: {{}}, children: [{{name: "
        "Model, layer: Wheels}}]}}",
        GroundAt(0, 0)));
    RunFrames(2);
    const Enemy& enemy = *unit.Find<Enemy>();
    EXPECT_EQ(enemy.ShipID(), "USA_M4_Sherman");
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].Get(), &unit.GetTransform());
    EXPECT_FLOAT_EQ(enemy.difficultyModifier, 0.8f);
    EXPECT_FLOAT_EQ(unit.Find<Health>()->StartHealth, 150 * 0.8f);
    ASSERT_EQ(enemy.Fireables().size(), 1u);
    EXPECT_FLOAT_EQ(enemy.Fireables()[0]->Damage(), 6 * 0.8f);
    EXPECT_FLOAT_EQ(enemy.Fireables()[0]->FireRate(), 3);
    const int enemyLayer = GetWorld().GetLayers().Index("Enemy");
    EXPECT_EQ(enemy.ShipObject()->GetOwner().Layer(), enemyLayer);
    EXPECT_EQ(GetWorld().FindByName("Unit/Model")->Layer(), GetWorld().GetLayers().Index("Wheels"));
}

TEST_F(FleetTest, ATankOnItsRoofIsPutBackOnItsTracks) {
    Account::Instance().SetCurrentShipIndex(0);
    SceneObject& tank = Spawn(-250, -240);
    RunSeconds(0.5);
    const Vec3 at = tank.GetTransform().Position();
    tank.GetTransform().SetEuler({0, 30, 180});
    tank.Find<Body>()->Teleport(at + Vec3(0, 2.6f, 0));
    RunSeconds(0.5);
    EXPECT_LT(tank.GetTransform().Up().y, -0.5f) << "it lies on its roof";
    ASSERT_TRUE(RunUntil([&] { return tank.GetTransform().Up().y > 0.9f; }, 3));
    RunSeconds(1);
    EXPECT_GT(tank.GetTransform().Up().y, 0.9f);
    EXPECT_NEAR(tank.GetTransform().Position().y, GroundAt(at.x, at.z), 1);
}

}
