#include "combat/damage/Health.h"
#include "engine/content/Library.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "flow/loading/LoadInScenes.h"
#include "missions/Mission.h"
#include "missions/MissionTestSupport.h"
#include "missions/objectives/ConvoyObjective.h"
#include "missions/objectives/TriggerObject.h"
#include "missions/screens/GameStats.h"

using namespace engine;

class MissionOutcomesTest;

namespace {

/// One way that a shipped battle goes: what the player does, and how and where the battle ends.
struct Outcome {
    const char* name;
    int mission;
    std::function<void(MissionOutcomesTest&)> play;
    bool won;
    /// The objective at which the battle is decided.
    int decidedAt;
    /// Whether `mission` numbers a special mission.
    bool special = false;
};

}

// Each kind of condition, the spawner and the defence, won and lost on the shipped battles of the campaign: targets
// destroyed or escaping to their goal, a convoy brought home or lost, a clock shared by two objectives, a spawner
// beaten off or the tank destroyed by what it sends, ground held for its time or taken (the first three missions
// are tried in CampaignContentTest). Only what a player's play would do is done from outside: the player's tank is
// moved to a place, and units are destroyed or moved.
class MissionOutcomesTest : public MissionTest, public testing::WithParamInterface<Outcome> {
public:
    using MissionTest::GetWorld;
    using MissionTest::RunSeconds;
    using MissionTest::RunUntil;

    int Fails() const { return log.fails; }
    Mission& GetMission() { return *GetWorld().Find<Mission>(); }
    int Objective() { return GetMission().CurrentObjectiveIndex(); }
    /// A special mission tells of its win by an announcement of its own.
    int Completes() const { return log.completes + log.specialCompletes; }
    bool Decided() { return Completes() + log.fails > 0; }

    void Enter(int number, bool special) {
        if (special) {
            const Ref<SceneObject> loader = GetWorld().GetLibrary().FindTemplate("Singleton/LoadInScenes");
            ASSERT_TRUE(loader);
            const std::vector<int> campaigns = loader->Find<LoadInScenes>()->SpecialMissionCampaigns;
            LoadScene(LoadInScenes::GetCampaignName(campaigns.at(static_cast<size_t>(number - 1))));
            LoadScene("SpecialMission" + std::to_string(number));
        } else {
            LoadScene(LoadInScenes::GetCampaignName(LoadInScenes::GetCampaign(number)));
            LoadScene("Mission" + std::to_string(number));
        }
        RunFrames(3);
        ASSERT_TRUE(GetMission().IsActive());
        // The tank outlasts the enemies' fire in these tests, unless a test has it destroyed.
        GetWorld().FindByTag("Player")->Find<Health>()->SetStartHealth(1e7f);
    }

    void DriveTo(const std::string& place) {
        const Ref<SceneObject> tank = GetWorld().FindByTag("Player");
        tank->GetTransform().SetPosition(GetWorld().FindByName(place)->GetTransform().Position() + Vec3(0, 1, 0));
    }

    /// Runs until the running objective moves on, or the battle is decided.
    void UntilNext(int objective, double seconds = 5) {
        ASSERT_TRUE(RunUntil([&] { return Objective() > objective || Decided(); }, seconds))
            << "objective " << objective + 1 << " is still running";
    }

    static void Destroy(const Ref<Transform>& unit) {
        if (!unit)
            return;
        if (const Ref<Health> health = unit->GetOwner().Find<Health>(); health && health->IsAlive())
            health->TakeDamage(1e9f);
    }

    MissionDestructibles& Group(const std::string& name) {
        return *GetWorld().FindByName(name)->Find<MissionDestructibles>();
    }

    void DestroyGroup(const std::string& name, size_t count = SIZE_MAX) {
        const auto members = Group(name).DestructibleItems();
        for (size_t index = 0; index < members.size() && index < count; ++index)
            Destroy(members[index]);
    }

    /// Puts the first members of a convoy at its goal, one by one as they would drive in.
    void Bring(const std::string& convoy, size_t count) {
        auto& group = dynamic_cast<ConvoyObjective&>(Group(convoy));
        const Vec3 goal = group.Waypoint()->GetTransform().Position();
        const auto members = group.DestructibleItems();
        for (size_t index = 0; index < count; ++index) {
            members.at(index)->SetPosition(goal + Vec3(0, 1, 0));
            RunFrames(3);
        }
    }

    /// Destroys every enemy as it comes, until the battle is decided or the objective moves on.
    void BeatOff(int objective, double seconds) {
        for (int step = 0; step < seconds * 2 && Objective() == objective && !Decided(); ++step) {
            for (const Ref<SceneObject>& enemy : GetWorld().FindAllByTag("Enemy"))
                Destroy(enemy->GetTransform());
            RunSeconds(0.5);
        }
    }

    /// Plays a hold that its clock ends, with its attackers destroyed as they come: the battle still goes on ten
    /// seconds before the clock runs out, and is decided soon after it has.
    void HoldUntilTheClockRunsOut(int objective, double seconds) {
        BeatOff(objective, seconds - 10);
        EXPECT_FALSE(Decided()) << "the hold ends before its clock of " << seconds << " s";
        BeatOff(objective, 15);
    }
};

TEST_P(MissionOutcomesTest, EndsAsPlayed) {
    const Outcome& outcome = GetParam();
    Enter(outcome.mission, outcome.special);
    outcome.play(*this);
    ASSERT_TRUE(RunUntil([&] { return Decided(); }, 5)) << "the battle goes on";
    EXPECT_EQ(Completes(), outcome.won ? 1 : 0);
    EXPECT_EQ(log.fails, outcome.won ? 0 : 1);
    EXPECT_EQ(Objective(), outcome.won ? GetMission().TotalObjectives() : outcome.decidedAt);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedBattles, MissionOutcomesTest,
    testing::Values(
        // Reach the village, see two lorries of the column home, destroy the ambush, then keep the camp for the
        // minute that the fuel takes to unload.
        Outcome{"ConvoyBroughtHome", 6,
                [](MissionOutcomesTest& test) {
                    test.DriveTo("Gate");
                    test.UntilNext(0);
                    test.Bring("Column", 2);
                    test.UntilNext(1);
                    test.DestroyGroup("Ambushers");
                    test.UntilNext(2);
                    EXPECT_FALSE(test.Decided()) << "the camp is still to hold";
                    test.HoldUntilTheClockRunsOut(3, 60);
                },
                true, 4},
        Outcome{"ConvoyLost", 6,
                [](MissionOutcomesTest& test) {
                    test.DriveTo("Gate");
                    test.UntilNext(0);
                    test.RunSeconds(2);
                    test.DestroyGroup("Column", 2);
                },
                false, 1},
        // The lorry to stop, then its escort, then the guns at the fort's gate, then the ammunition left at the fort,
        // then the garrison that the fire brings out.
        Outcome{"LorryStoppedAndEscortDestroyed", 14,
                [](MissionOutcomesTest& test) {
                    test.DestroyGroup("Convoy");
                    test.UntilNext(0);
                    // Each tank of the escort is worth its cash on the result screen.
                    for (const auto& tank : test.Group("Escort").DestructibleItems()) {
                        const int before = GameStats::Instance->UnitsDestroyed;
                        MissionOutcomesTest::Destroy(tank);
                        EXPECT_GT(GameStats::Instance->UnitsDestroyed, before) << tank->GetOwner().Name();
                    }
                    test.UntilNext(1);
                    EXPECT_FALSE(test.Decided()) << "the guns at the fort's gate are still to go";
                    test.DestroyGroup("GateGuns");
                    test.UntilNext(2);
                    EXPECT_FALSE(test.Decided()) << "the ammunition at the fort is still to burn";
                    test.DestroyGroup("Dump");
                    test.UntilNext(3);
                    EXPECT_FALSE(test.Decided()) << "the fort's garrison is still to come";
                    test.RunSeconds(1);
                    test.DestroyGroup("Garrison");
                },
                true, 5},
        Outcome{"LorryReachesTheTown", 14, [](MissionOutcomesTest& test) { test.Bring("Convoy", 1); }, false, 0},
        // The patrols, the dumps in time, two of the lorries that run for the valley, then the church square kept for a
        // minute against their escort.
        Outcome{"DumpsBurntAndSquareHeld", 5,
                [](MissionOutcomesTest& test) {
                    test.DestroyGroup("Patrols");
                    test.UntilNext(0);
                    test.DestroyGroup("Dumps");
                    test.UntilNext(1);
                    test.DestroyGroup("Lorries", 2);
                    test.UntilNext(2);
                    EXPECT_FALSE(test.Decided()) << "the church square is still to hold";
                    test.HoldUntilTheClockRunsOut(3, 60);
                },
                true, 4},
        Outcome{"LorriesSlipAway", 5,
                [](MissionOutcomesTest& test) {
                    test.DestroyGroup("Patrols");
                    test.UntilNext(0);
                    test.DestroyGroup("Dumps");
                    test.UntilNext(1);
                    test.Bring("Lorries", 2);
                },
                false, 2},
        // The roadblock, the sawmill, the ridge guns, two of the sappers' lorries into the yard, then the relief.
        Outcome{"SappersInAndReliefBeaten", 13,
                [](MissionOutcomesTest& test) {
                    test.DestroyGroup("Roadblock");
                    test.UntilNext(0);
                    test.DestroyGroup("Defenders");
                    test.UntilNext(1);
                    test.DestroyGroup("RidgeGuns");
                    test.UntilNext(2);
                    test.Bring("Sappers", 2);
                    test.UntilNext(3);
                    EXPECT_FALSE(test.Decided()) << "their relief is still to come";
                    test.RunSeconds(1);
                    test.DestroyGroup("Relief");
                },
                true, 5},
        // Four objectives on one clock of five minutes, which each inherits from the one before; the rear guard at
        // the roadblock wakes only once the village is cleared.
        Outcome{"BreakthroughInTime", 7,
                [](MissionOutcomesTest& test) {
                    test.DestroyGroup("RidgeGuns");
                    test.UntilNext(0);
                    test.DriveTo("VillageGate");
                    test.UntilNext(1);
                    test.DestroyGroup("Garrison");
                    test.UntilNext(2);
                    EXPECT_FALSE(test.Decided()) << "the rear guard is still to be broken";
                    test.RunSeconds(1);
                    test.DestroyGroup("RearGuard");
                },
                true, 4},
        Outcome{"BreakthroughTooLate", 7,
                [](MissionOutcomesTest& test) {
                    test.RunSeconds(200);
                    test.DestroyGroup("RidgeGuns");
                    test.UntilNext(0);
                    test.RunSeconds(99);
                    EXPECT_EQ(test.Fails(), 0);
                    test.RunSeconds(1.5);
                },
                false, 1},
        // The masts against the clock, then the armour that they called, then the post that called it; last the
        // crest held for the observers, while what comes up the hill is beaten off.
        Outcome{"MastsDownAndArmourBeatenOff", 8,
                [](MissionOutcomesTest& test) {
                    test.DestroyGroup("Masts");
                    test.UntilNext(0);
                    test.DestroyGroup("Armour");
                    test.UntilNext(1);
                    test.DestroyGroup("Observers");
                    test.UntilNext(2);
                    test.BeatOff(3, 50);
                },
                true, 4},
        Outcome{"MastsStandTooLong", 8, [](MissionOutcomesTest& test) { test.RunSeconds(181); }, false, 0},
        Outcome{"TankDestroyedByTheArmour", 8,
                [](MissionOutcomesTest& test) {
                    test.DestroyGroup("Masts");
                    test.UntilNext(0);
                    ASSERT_TRUE(test.RunUntil([&] { return !test.GetWorld().FindAllByTag("Enemy").empty(); }, 15));
                    MissionOutcomesTest::Destroy(test.GetWorld().FindByTag("Player")->GetTransform());
                },
                false, 1},
        // Hold the crossroads against the attackers for two and a half minutes; the relief sets off, and is seen in.
        // The escort must not end when the last attackers are gone, only when the lorries are in.
        Outcome{"CrossroadsHeldAndReliefIn", 9,
                [](MissionOutcomesTest& test) {
                    test.DriveTo("Square");
                    test.UntilNext(0);
                    test.BeatOff(1, 160);
                    test.UntilNext(1);
                    test.UntilNext(2, 10);
                    test.RunSeconds(5);
                    ASSERT_EQ(test.Objective(), 3);
                    ASSERT_FALSE(test.Decided()) << "the escort waits for the lorries";
                    test.Bring("Relief", 2);
                },
                true, 3},
        Outcome{"CrossroadsTaken", 9,
                [](MissionOutcomesTest& test) {
                    test.DriveTo("Square");
                    test.UntilNext(0);
                    ASSERT_TRUE(test.RunUntil([&] { return !test.GetWorld().FindAllByTag("Enemy").empty(); }, 20));
                    const Ref<SceneObject> attacker = test.GetWorld().FindAllByTag("Enemy").front();
                    test.DriveTo("Start");
                    ASSERT_TRUE(test.RunUntil(
                        [&] {
                            attacker->GetTransform().SetPosition(
                                test.GetWorld().FindByName("ChurchSquare")->GetTransform().Position());
                            return test.Decided();
                        },
                        20));
                },
                false, 1},
        // The road guns, the pass held, the ambulances out with none of the tanks that try to cut them off left;
        // then the chasers come out, and their stage must last until they are stopped.
        Outcome{"AmbulancesOutAndChasersStopped", 26,
                [](MissionOutcomesTest& test) {
                    test.DestroyGroup("RoadGuns");
                    test.UntilNext(0);
                    test.BeatOff(1, 40);
                    test.UntilNext(1);
                    test.UntilNext(2, 10);
                    test.RunSeconds(8);
                    for (const Ref<SceneObject>& enemy : test.GetWorld().FindAllByTag("Enemy"))
                        MissionOutcomesTest::Destroy(enemy->GetTransform());
                    test.Bring("Ambulances", 2);
                    test.UntilNext(3);
                    test.UntilNext(4, 10);
                    test.RunSeconds(5);
                    ASSERT_EQ(test.Objective(), 5);
                    ASSERT_FALSE(test.Decided()) << "the chasers are still on the road";
                    test.DestroyGroup("Chasers");
                },
                true, 6},
        // Special mission 3: the pass is held, then the heavy wave sets off; the fight with it must not end when the
        // last attackers of the hold are gone, only when its tanks are destroyed.
        Outcome{"PassHeldAndHeavyWaveBroken", 3,
                [](MissionOutcomesTest& test) {
                    test.BeatOff(0, 185);
                    test.UntilNext(0);
                    test.UntilNext(1, 10);
                    test.RunSeconds(5);
                    ASSERT_EQ(test.Objective(), 2);
                    ASSERT_FALSE(test.Decided()) << "the heavy wave is still to be fought";
                    test.DestroyGroup("HeavyWave");
                },
                true, 3, true},
        // Special mission 1: the lorry that comes to the track during the hold counts only once it drives home.
        Outcome{"LorrySeenHomeToTheFarm", 1,
                [](MissionOutcomesTest& test) {
                    test.DriveTo("ForestEdge");
                    test.UntilNext(0);
                    test.DestroyGroup("Dump");
                    test.UntilNext(1);
                    test.DriveTo("WayOut");
                    test.UntilNext(2);
                    test.DestroyGroup("Pursuers");
                    test.UntilNext(3);
                    test.BeatOff(4, 35);
                    test.RunSeconds(2);
                    ASSERT_EQ(test.Objective(), 5);
                    ASSERT_FALSE(test.Decided()) << "the lorry is not home yet";
                    test.Bring("Pickup", 1);
                },
                true, 6, true},
        // Special mission 4: two of the supply lorries reach the camp.
        Outcome{"SupplyLorriesReachTheCamp", 4,
                [](MissionOutcomesTest& test) {
                    test.DestroyGroup("Commander");
                    test.UntilNext(0);
                    test.DestroyGroup("Raiders");
                    test.UntilNext(1);
                    test.RunSeconds(1);
                    test.Bring("Lorries", 2);
                },
                false, 2, true}),
    [](const testing::TestParamInfo<Outcome>& info) { return info.param.name; });
