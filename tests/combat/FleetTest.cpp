/*
 * Drives the database's vehicles over real terrain through the spawner that battles use. The
 * chosen index goes into the account first, then a spawner is placed and hands over the vehicle,
 * which is steered and fired through simulated keys. The first two tests repeat this for eighteen
 * indices, clearing up after each vehicle so that the next starts on empty ground. The other two
 * look at how a computer-driven unit gets its figures and how an overturned tank rights itself.
 */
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
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "flow/account/Account.h"

using namespace engine;

namespace {

/// Every vehicle of the database on the first campaigns' land.
class FleetTest : public Battlefield {};

/// How far the middle of a tank lies from the outside of a track that faces the shot.
constexpr float TrackToMiddle = 1.2f;

TEST_F(FleetTest, EveryGarageVehicleDrivesOrWalksFromTheOneSpawner) {
    Database& database = Database::Instance();
    // A hard stop, because the loops below index the list directly and a shorter one would be read
    // past its end.
    ASSERT_EQ(database.Tanks.size(), 36u) << "with the ground units and the convoy truck";
    ASSERT_EQ(std::count_if(database.Tanks.begin(), database.Tanks.end(), [](auto& tank) { return tank.ShopItem; }), 11)
        << "the shop's seven tanks and four mechs come first";
    // The mechs follow the seven tanks, so index 7 gives Mech_DLC1 and index 10 gives Mech_DLC4.
    for (int index = 7; index <= 10; ++index)
        EXPECT_EQ(database.Tanks[static_cast<size_t>(index)].ID, fmt::format("Mech_DLC{}", index - 6));
    for (int index = 0; index < 18; ++index) {
        ASSERT_TRUE(database.GetTankData(index)) << index;
        Account::Instance().SetCurrentShipIndex(index);
        // Twelve units between starts: index 0 stands at x -300 and index 17 at -96, so no vehicle
        // drives over ground that another has just used.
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
        // An up vector of 0.9 allows a lean of about 26 degrees, enough for a slope but not for a
        // vehicle on its side.
        EXPECT_GT(vehicle.GetTransform().Up().y, 0.9f) << id;
        // The spawner is an object of its own and has to go as well. The frame that follows lets
        // both removals take effect before the next index is placed.
        vehicle.Destroy();
        spawner.GetOwner().Destroy();
        RunFrames(1);
    }
}

TEST_F(FleetTest, EveryGarageVehicleKillsATankUnderItsCrosshairAndSparesOneBesideIt) {
    Input& input = GetWorld().Get<Input>();
    const LayerMask ground = GetWorld().GetLayers().Mask({"Ground"});
    for (int index = 0; index < 18; ++index) {
        Account::Instance().SetCurrentShipIndex(index);
        // Each on its own stretch of the open field west of the village.
        PlayerSpawner& spawner = PlaceSpawner(-300 + static_cast<float>(index) * 12, -250);
        SceneObject& vehicle = *spawner.Spawned();
        const std::string id = vehicle.Find<CharacterShip>()->ShipID();
        SCOPED_TRACE(id);
        // Only the shots that the crosshair aims count: the guns that pick their own targets stand down.
        for (const Ref<Fireable>& group : vehicle.Find<CharacterShip>()->Fireables())
            if (!group->Controllable)
                group->SetEnabled(false);
        RunSeconds(1.5);

        // Once the camera has settled, the crosshair's mark on the land ahead, where a tank is put down across the line
        // of fire with its near track on the mark.
        const Vec2 mark = Box::Around(*GetWorld().FindByName("Controls/Crosshair/Aim"))->ScreenRect().Center();
        // The ray is limited to the ground layer, so neither the vehicle itself nor a prop in
        // front of it can be taken for the mark.
        const auto aimed = GetWorld().Get<Physics>().CastRay(Camera::Main(GetWorld())->ScreenRay(mark), 300, ground);
        ASSERT_TRUE(aimed);
        const Vec3 ahead = aimed->point - vehicle.GetTransform().Position();
        EXPECT_GT(Length(Vec3(ahead.x, 0, ahead.z)), 12) << "the crosshair looks past the vehicle's own nose";
        // The cross product with the up axis lies flat and at right angles to the line of fire. It
        // serves twice: at length 14 it sets the second tank clear of the first, and its heading
        // turns both tanks broadside to the shot.
        const Vec3 side = Normalized(Cross(Axis::Up, ahead)) * 14.0f;
        const auto place = [&](const char* name, Vec3 at) {
            return Ref<SceneObject>(Build(fmt::format(
                "{{name: {}, from: Enemies/German_PanzerIII, position: [{}, {}, {}], rotation: {}, SetAI: "
                "{{assignAiType: false}}}}",
                name, at.x, GroundAt(at.x, at.z) + 0.3f, at.z, std::atan2(side.x, side.z) * RadiansToDegrees)));
        };
        // The mark is where the near track should be, so the tank's middle goes 1.2 further along
        // the flattened line of fire.
        const Vec3 beyond = Normalized(Vec3(ahead.x, 0, ahead.z)) * TrackToMiddle;
        const Ref<SceneObject> target = place("Target", aimed->point + beyond);
        const Ref<SceneObject> beside = place("Beside", aimed->point + beyond + side);
        RunSeconds(1);
        const Ref<Health> health = target->Find<Health>();
        const float spared = beside->Find<Health>()->CurrentHealth();

        // The fire button pressed five times a second. A shell that strikes the tank itself names the firer; the
        // blast of one that falls short does not.
        bool struck = false;
        // A press takes 12 frames, so 150 presses give a vehicle up to 30 seconds to make the
        // kill. The reference is tested before each use because the tank can be removed while the
        // loop runs.
        for (int press = 0; press < 150 && health && health->IsAlive(); ++press) {
            input.KeyDown(Key::Space);
            RunFrames(2);
            input.KeyUp(Key::Space);
            RunFrames(10);
            // Kept once true, since a later blast may change the last attacker and the health may
            // be gone by the end.
            struck = struck || (health && health->lastAttacker.Get() == &vehicle.GetTransform());
        }
        // The message is put together only when the check fails, and then the reference is still
        // valid, so reading the health there is sound.
        EXPECT_TRUE(!health || !health->IsAlive()) << "health left " << health->CurrentHealth();
        EXPECT_TRUE(struck) << "the shells strike the tank, not the ground at its foot";
        ASSERT_TRUE(beside);
        EXPECT_EQ(beside->Find<Health>()->CurrentHealth(), spared) << "every shot landed under the crosshair";
        // References rather than plain pointers, because the target may already have been removed
        // after its death. Those that are empty are skipped.
        for (const Ref<SceneObject>& each :
             {Ref<SceneObject>(vehicle), Ref<SceneObject>(spawner.GetOwner()), target, beside})
            if (each)
                each->Destroy();
        RunSeconds(1);
    }
}

TEST_F(FleetTest, AComputerDrivenUnitTakesItsStrengthFromItsFiguresAndTheDifficulty) {
    Object mission;
    // Both handlers are in place before the unit is built, so that its start-up finds a difficulty
    // to ask for and a listener to register with.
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
    // Difficulty scales health and damage but not the rate of fire: 150 becomes 120 and 6 becomes
    // 4.8, while the rate stays at 3.
    EXPECT_FLOAT_EQ(unit.Find<Health>()->StartHealth, 150 * 0.8f);
    ASSERT_EQ(enemy.Fireables().size(), 1u);
    EXPECT_FLOAT_EQ(enemy.Fireables()[0]->Damage(), 6 * 0.8f);
    EXPECT_FLOAT_EQ(enemy.Fireables()[0]->FireRate(), 3);
    const int enemyLayer = GetWorld().GetLayers().Index("Enemy");
    // The unit's own object is put on the enemy layer, yet a child that was given a layer of its
    // own keeps it, as the model does with its wheels layer.
    EXPECT_EQ(enemy.ShipObject()->GetOwner().Layer(), enemyLayer);
    EXPECT_EQ(GetWorld().FindByName("Unit/Model")->Layer(), GetWorld().GetLayers().Index("Wheels"));
}

TEST_F(FleetTest, ATankOnItsRoofIsPutBackOnItsTracks) {
    Account::Instance().SetCurrentShipIndex(0);
    SceneObject& tank = Spawn(-250, -240);
    RunSeconds(0.5);
    const Vec3 at = tank.GetTransform().Position();
    // A roll of 180 degrees turns the tank over, and the lift of 2.6 gives it room to drop onto
    // its roof instead of starting inside the ground.
    tank.GetTransform().SetEuler({0, 30, 180});
    tank.Find<Body>()->Teleport(at + Vec3(0, 2.6f, 0));
    RunSeconds(0.5);
    EXPECT_LT(tank.GetTransform().Up().y, -0.5f) << "it lies on its roof";
    ASSERT_TRUE(RunUntil([&] { return tank.GetTransform().Up().y > 0.9f; }, 3));
    // Another second shows that the tank stays upright and comes to rest near the ground's height,
    // not just that it passed through upright while turning.
    RunSeconds(1);
    EXPECT_GT(tank.GetTransform().Up().y, 0.9f);
    EXPECT_NEAR(tank.GetTransform().Position().y, GroundAt(at.x, at.z), 1);
}

}
