/*
 * Flies straight, lofted and path shells and checks their hits, blasts, speed, flight time and
 * arc. The first two tests change a value on the database's cannon shell and then fire, so the
 * change has to come before the shot. Hits are awaited with RunUntil, because damage arrives when
 * the shell does and not when it is fired. The arc test needs no flight: it measures an authored
 * path and asks for the scaled points.
 */
#include "combat/CombatTest.h"
#include "combat/weapons/shells/PathShell.h"
#include "combat/weapons/shells/StraightShell.h"
#include "combat/weapons/shells/TrajectoryShell.h"
#include "core/events/EventManager.h"
#include "engine/content/Library.h"
#include "engine/physics/Colliders.h"

using namespace engine;

using ShellsTest = CombatTest;

TEST_F(ShellsTest, AShellHitsHoweverFastItFliesAndGoesBackToThePool) {
    // At 20000 units a second the flight of under 80 units lasts less than 4 milliseconds, shorter
    // than a frame even at 200 a second, so the hit can't depend on the shell being near the
    // target when a frame ends.
    for (const float speed : {260.0f, 3000.0f, 20000.0f}) {
        SCOPED_TRACE(speed);
        Health& target = Target("Target", {0, 0, 80}, 100);
        SceneObject& firer = Firer({0, 0, 0});
        RunFrames();
        Database::Instance().GetProjectile(ProjectileType::Cannons)->Shell->Find<StraightShell>()->CompleteSpeed =
            speed;
        SceneObject& shell = Fire(ProjectileType::Cannons, firer.FindChild("Muzzle")->GetTransform(), {0, 1, 80}, 30);
        ASSERT_TRUE(RunUntil([&] { return target.CurrentHealth() < 100; }, 2));
        // One hit of 30 leaves 70; a blast counted on top would leave 40.
        EXPECT_EQ(target.CurrentHealth(), 70) << "the direct hit is not counted again by the blast";
        EXPECT_EQ(target.lastAttacker.Get(), &firer.GetTransform());
        RunFrames();
        // The reference can still be read after the hit because the pool deactivates the shell
        // instead of destroying it.
        EXPECT_FALSE(shell.IsActive()) << "the pool took the shell back";
        // The next round builds the same pair in the same places, so both go first and frames are
        // run before it starts.
        target.GetOwner().Destroy();
        firer.Destroy();
        RunFrames();
    }
}

TEST_F(ShellsTest, ABlastHurtsWhatTheShellMeetsButNeitherTriggersNorTheFirer) {
    SceneObject& firer = Firer({0, 0, 0});
    Health& hit = Target("Hit", {0, 0, 20}, 100);
    Health& beside = Target("Beside", {4, 0, 20}, 100);
    Health& far = Target("Far", {40, 0, 20}, 100);
    Health& friendly = Build<Health>(R"({name: Friend, layer: Ally, position: [-3.5, 0, 20], Health: {},
                                         BoxCollider: {Size: [3, 2.5, 6], Center: [0, 1.25, 0]}})");
    // The sphere spans z 12 to 24 on the line of fire, so the shell passes into it before reaching
    // Hit, and the blast goes off inside it.
    Health& zone = Build<Health>(R"({name: Zone, layer: Enemy, position: [0, 0, 18], Health: {},
                                     SphereCollider: {Radius: 6, IsTrigger: true}})");
    RunFrames();
    // A wide blast that reaches back to the firer.
    Database::Instance().GetProjectile(ProjectileType::Cannons)->Shell->Find<StraightShell>()->DamageRadius = 22;
    Fire(ProjectileType::Cannons, firer.FindChild("Muzzle")->GetTransform(), {0, 1, 20}, 25);
    ASSERT_TRUE(RunUntil([&] { return hit.CurrentHealth() < 100; }, 2));
    EXPECT_EQ(hit.CurrentHealth(), 75);
    // Four units from the hit, it still loses the full 25; Far, 40 away, lies outside the radius
    // of 22.
    EXPECT_EQ(beside.CurrentHealth(), 75);
    EXPECT_EQ(far.CurrentHealth(), 100);
    EXPECT_EQ(friendly.CurrentHealth(), 100) << "player fire does not meet the ally layer";
    EXPECT_EQ(zone.CurrentHealth(), 100) << "a trigger is no body to hurt";
    EXPECT_EQ(firer.Find<Health>()->CurrentHealth(), 100);
}

TEST_F(ShellsTest, AStraightShellSlowsToHalfAndALoftedOneTimesItsFlightByDistance) {
    SceneObject& firer = Firer({0, 0, 0});
    RunFrames();
    // Aimed high and 3000 away so that nothing stops it: even at 260 a second it covers only 1326
    // units in the 5.1 seconds. The expected 130 is half of that speed.
    SceneObject& shell = Fire(ProjectileType::Cannons, firer.FindChild("Muzzle")->GetTransform(), {0, 60, 3000}, 1);
    RunSeconds(5.1);
    EXPECT_NEAR(shell.Find<StraightShell>()->Speed(), 130, 0.5);

    struct Case {
        float distance, seconds, above;
        bool close;
    };
    // Time is distance / 300. The rise is distance / 8 up to a ceiling of 80: 200 gives 25 and 600
    // gives 75, while 1000 would give 125 and is held at 80.
    for (const Case& each : {Case{200, 0.6667f, 25, true}, Case{600, 2, 75, false}, Case{1000, 3.333f, 80, false}}) {
        SCOPED_TRACE(each.distance);
        Transform& muzzle = firer.FindChild("Muzzle")->GetTransform();
        SceneObject& lofted =
            *EventManager::RequestSpawnProjectile(GetWorld().GetLibrary().FindTemplate("Weapons/Shells/MortarShell"));
        // Placed before it is aimed, so that the shot's length is exactly the distance of the row.
        lofted.Find<Projectile>()->PlaceAt(muzzle.Position());
        lofted.Find<Projectile>()->SetProjectile(muzzle, muzzle.Position() + Vec3(0, 0, each.distance), 1, true,
                                                 nullptr);
        const auto& trajectory = *lofted.Find<TrajectoryShell>();
        EXPECT_NEAR(trajectory.FlightTime(), each.seconds, 1e-3);
        EXPECT_NEAR(trajectory.TargetY(), 2 + each.above, 1e-3);
        EXPECT_EQ(trajectory.UsesCloseCurve(), each.close);
        lofted.Find<TrajectoryShell>()->DoSelfDestruct();
    }
}

TEST_F(ShellsTest, AnAuthoredArcStretchesWithTheShot) {
    PathShell& shell = Build<PathShell>(R"({name: Lob, PathShell: {Path: Arc},
        children: [{name: Arc, position: [0, 2, 0], TweenPath: {Duration: 2, Waypoints: [[0, 2, 0], [50, 30, 0], [100, 2, 0]]}}]})");
    // Measures the authored path, 100 long from a height of 2; ArcPoints scales by these values,
    // so this comes first.
    shell.SetBaseValues();
    EXPECT_EQ(shell.baseDistance, 100);
    EXPECT_EQ(shell.baseHeight, 2);
    float seconds = 0;
    const std::vector<Vec3> points = shell.ArcPoints({0, 2, 0}, {0, 2, 200}, seconds);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(seconds, 4);
    // A shot of 200 doubles the path: the duration goes from 2 to 4, and the peak, 28 above the
    // base, becomes 2 + 2 * 28 = 58. The authored path runs along x and is turned onto the shot's
    // z.
    EXPECT_THAT(points[1], IsNear(Vec3(0, 58, 100), 1e-3f)) << "twice as far is twice as high above the base";
    EXPECT_THAT(points[2], IsNear(Vec3(0, 2, 200), 1e-3f));
}
