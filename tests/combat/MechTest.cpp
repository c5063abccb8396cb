/*
 * Puts a mech on the terrain through the usual spawner and checks its walk, its boost and what it
 * does to tanks. The fixture selects the mech in the account before spawning and lets it stand for
 * half a second, so each test begins with it settled. Movement comes from the W key or from a
 * boost event, and the results are read from its walker, its animator and the health of the tanks
 * it meets.
 */
#include "combat/Battlefield.h"
#include "combat/damage/Health.h"
#include "combat/vehicles/MechPlayer.h"
#include "combat/vehicles/MechPlayerInput.h"
#include "combat/vehicles/PlayerSpawner.h"
#include "core/events/EventManager.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Walker.h"
#include "engine/physics/WheeledVehicle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "flow/account/Account.h"

using namespace engine;

namespace {

/// The first of the garage's mechs on the first campaigns' land, through the one spawner that battles place.
class MechTest : public Battlefield {
protected:
    static constexpr int FirstMech = 7;

    void SetUp() override {
        Battlefield::SetUp();
        Account::Instance().SetCurrentShipIndex(FirstMech);
        mech = &Spawn(-250, -240);
        RunSeconds(0.5);
    }

    SceneObject& Mech() { return *mech; }
    // The vertical part is left out, so a fall or a slope does not count as walking speed.
    float GroundSpeed() {
        const Vec3 velocity = Mech().Find<Walker>()->Velocity();
        return Length(Vec3(velocity.x, 0, velocity.z));
    }

    SceneObject* mech = nullptr;
};

TEST_F(MechTest, TheSpawnerGivesAWalkingVehicleLegsAndItWalksWhereTheStickPoints) {
    ASSERT_TRUE(Mech().Find<MechPlayer>());
    EXPECT_EQ(Mech().Find<MechPlayer>()->ShipID(), "Mech_DLC1");
    EXPECT_FALSE(Mech().Find<WheeledVehicle>());
    // Speed stat 0.5 at level 0: a motor of 0.5 x 0.35.
    EXPECT_FLOAT_EQ(Mech().Find<Walker>()->MotorAcceleration, 0.175f);

    const Vec3 start = Mech().GetTransform().Position();
    GetWorld().Get<Input>().KeyDown(Key::W);
    RunSeconds(4);
    // The steady speed follows from the motor, 0.175 times the walker's speed per unit of
    // acceleration, and four seconds are enough to reach it.
    EXPECT_NEAR(GroundSpeed(), 0.175f * Walker::SpeedPerAcceleration, 1.5f);
    const Ref<Animator> legs = Mech().FindInChildren<Animator>();
    ASSERT_TRUE(legs);
    EXPECT_EQ(legs->CurrentState(), "Walk");
    EXPECT_GT(legs->GetFloat("Movement"), 0.9f);
    const Vec3 walked = Mech().GetTransform().Position() - start;
    EXPECT_GT(walked.z, 15) << "walks along the camera's heading";
    EXPECT_NEAR(walked.x, 0, 3);
    EXPECT_GT(Mech().GetTransform().Up().y, 0.95f);

    GetWorld().Get<Input>().KeyUp(Key::W);
    RunSeconds(2);
    EXPECT_LT(GroundSpeed(), 0.5f);
}

TEST_F(MechTest, ABoostRunsItForwardFasterAndOpensTheRamForItsSecondsEvenWhilePaused) {
    const MechPlayer& mech = *Mech().Find<MechPlayer>();
    EventManager::DoBoost(3);
    // The boost lasts three seconds. This looks at it halfway through, and the next two seconds
    // lead to 3.5, just after its end, when the motor must be back at its former value.
    RunSeconds(1.5);
    EXPECT_GT(GroundSpeed(), 12);
    EXPECT_TRUE(mech.IsRamming());
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Mech().Find<Walker>()->MotorAcceleration, 0.175f) << "the motor is given back";
    EXPECT_FALSE(mech.IsRamming());

    // With the clock's scale at zero the boost still has to run out. It is open after 0.5 of its
    // one second and closed after 1.2, so its time is counted apart from the scaled clock.
    GetWorld().GetClock().SetScale(0);
    EventManager::DoBoost(1);
    RunSeconds(0.5);
    EXPECT_TRUE(mech.IsRamming());
    RunSeconds(0.7);
    EXPECT_FALSE(mech.IsRamming());
}

TEST_F(MechTest, ABoostedMechRamsATankAsideAndTramplesOneThatItStandsOn) {
    const auto placeTank = [&](const char* name, float x, float z) {
        // The quarter turn sets the tank across the mech's path, as the mech heads along z.
        return Ref<SceneObject>(Build(fmt::format("{{name: {}, from: Enemies/German_PanzerIII, position: [{}, {}, {}], "
                                                  "rotation: 90, SetAI: {{assignAiType: false}}}}",
                                                  name, x, GroundAt(x, z) + 0.3f, z)));
    };
    const Vec3 start = Mech().GetTransform().Position();
    // Fourteen units ahead leave the mech room to gather speed, and the second that follows lets
    // the tank settle before its health and place are noted.
    const Ref<SceneObject> rammed = placeTank("Rammed", start.x, start.z + 14);
    RunSeconds(1);
    const Ref<Health> health = rammed->Find<Health>();
    const float full = health->CurrentHealth();
    const Vec3 stood = rammed->GetTransform().Position();
    EventManager::DoBoost(3);
    RunSeconds(3.5);
    // The ram must hurt the tank without removing it, since its health and position are both read
    // next.
    ASSERT_TRUE(health);
    EXPECT_LT(health->CurrentHealth(), full * 0.6f) << "the ram tells";
    EXPECT_GT(Length(rammed->GetTransform().Position() - stood), 8) << "and throws the tank out of the way";

    // Come down on a tank's hull and the mech's weight crushes it.
    const Vec3 at = Mech().GetTransform().Position() + Vec3(30, 0, 0);
    const Ref<SceneObject> trampled = placeTank("Trampled", at.x, at.z);
    RunSeconds(1);
    Mech().Find<Body>()->Teleport(trampled->GetTransform().Position() + Vec3(0, 2.5f, 0));
    const Ref<Health> crushed = trampled->Find<Health>();
    // An empty reference counts as crushed too, because the tank may be removed soon after its
    // death.
    EXPECT_TRUE(RunUntil([&] { return !crushed || !crushed->IsAlive(); }, 3));
}

}
