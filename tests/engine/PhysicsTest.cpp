/*
 * Builds small scenes and checks the physics from outside: ray casts and overlaps, triggers and
 * contacts, fast shells, a falling crate, a vehicle, a walker and the triangles given out for
 * scenery. Witness components write down the contacts and trigger events they get, and the tests
 * compare these lists exactly, so an extra event fails as well as a missing one. Scenes are built
 * first, and frames are run before motion or events are judged. The large ray test checks the
 * engine's casts against a plain calculation over the same boxes.
 */
#include "engine/physics/Physics.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Walker.h"
#include "engine/physics/WheeledVehicle.h"
#include "engine/physics/backend/Simulation.h"
#include "support/WorldTest.h"

#include <fmt/format.h>
#include <random>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Writes "hit", "+" or "-" before the name of the object that carries the other collider, which
// may be a child of the one with the body.
class Witness : public Component, public ContactListener {
public:
    void OnContact(const Contact& contact) override {
        seen.push_back("hit " + contact.other.GetOwner().Name());
        impulse = contact.impulse;
    }
    void OnTriggerEntered(Collider& other) override { seen.push_back("+" + other.GetOwner().Name()); }
    void OnTriggerLeft(Collider& other) override { seen.push_back("-" + other.GetOwner().Name()); }

    std::vector<std::string> seen;
    Vec3 impulse;
};

class PhysicsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The type has to be known before a scene that mentions Witness is built.
        GetWorld().Types().Add<Witness>();
    }

    Physics& GetPhysics() { return GetWorld().Get<Physics>(); }

    // The box is 2 high and centred at -1, so its top passes through the origin, and turning the
    // floor tilts it about that point.
    SceneObject& BuildFloor(const std::string& rotation = "0") {
        return Build("{name: Floor, layer: Ground, rotation: " + rotation +
                     ", BoxCollider: {Size: [900, 2, 900], Center: [0, -1, 0]}}");
    }

    // The tank starts 0.5 above the floor, so tests let it settle before they measure. Its
    // collider sits on a child, and the body on the parent.
    WheeledVehicle& BuildTank() {
        return Build<WheeledVehicle>(R"(
            {name: Tank, layer: Player, position: [0, 0.5, 0], Body: {Mass: 3000, CenterOfMass: [0, 0.8, 0]},
             WheeledVehicle: {TopSpeedForward: 12, TopSpeedReverse: 6, GroundLayers: [Ground, Default]},
             children: [{BoxCollider: {Size: [3, 1.6, 6], Center: [0, 1.4, 0]}}]})");
    }
};

}

TEST_F(PhysicsTest, RaysSkipTriggersOtherLayersAndTheColliderTheyStartIn) {
    Build(R"(
        - {name: Own, SphereCollider: {Radius: 1}}
        - {name: Zone, position: [0, 0, 3], BoxCollider: {IsTrigger: true}}
        - {name: Friend, layer: Ally, position: [0, 0, 6], CapsuleCollider: {}}
        - name: Foe
          layer: Enemy
          position: [0, 0, 10]
          Body: {Kinematic: true}
          children: [{name: Hull, scale: 2, rotation: 90, BoxCollider: {Size: [1, 1, 4]}}])");

    const auto hit = GetPhysics().CastRay({{}, Axis::Forward}, 100, ~GetWorld().GetLayers().Mask({"Ally"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetOwner().Name(), "Hull");
    EXPECT_EQ(hit->transform->GetOwner().Name(), "Foe");
    // The Hull is 4 long and doubled to 8, but turned by 90 degrees, so its long side lies across
    // the ray. Along the ray it is 2 deep, from 9 to 11. The name checks show that a hit gives the
    // collider's object and, apart from it, the one with the body.
    EXPECT_NEAR(hit->distance, 9, 1e-3);
    EXPECT_THAT(hit->normal, IsNear(-Axis::Forward, 1e-3f));

    // The capsule's surface begins at 5.5, and a sphere of 0.5 touches it when its centre has gone
    // 5.
    EXPECT_NEAR(GetPhysics().CastSphere({{}, Axis::Forward}, 0.5f, 100).value().distance, 5, 0.05);
    // The capsule is in the mask this time, but the ray ends half a unit before it.
    EXPECT_FALSE(GetPhysics().CastRay({{}, Axis::Forward}, 5));
    // The sphere at the origin comes within 2 of the point and the capsule within 2.5, so a reach
    // of 2.2 finds one and 2.6 both. The trigger around the point is not counted.
    EXPECT_EQ(GetPhysics().Overlap({0, 0, 3}, 2.2f).size(), 1u);
    EXPECT_EQ(GetPhysics().Overlap({0, 0, 3}, 2.6f).size(), 2u);
}

// A cast gives the nearest of everything that it passes, and a tie between two colliders goes the same way whichever
// way the ray comes: to the one that the walk of the trees lists first.
TEST_F(PhysicsTest, RaysMeetTheNearestOfManyCollidersAndSettleTiesTheSameWayFromEverySide) {
    // A fixed seed, so a failing ray number can be met again in the next run.
    std::mt19937 random(7);
    const auto uniform = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    // The plain calculation works on these corners, kept apart from the engine's colliders.
    struct Box {
        Vec3 min;
        Vec3 max;
    };
    std::vector<Box> boxes;
    for (int index = 0; index < 300; ++index) {
        const Vec3 center(uniform(-100, 100), uniform(0, 20), uniform(-100, 100));
        const Vec3 size(uniform(0.5f, 8), uniform(0.5f, 8), uniform(0.5f, 8));
        boxes.push_back({center - size / 2.0f, center + size / 2.0f});
        Build(fmt::format("{{name: B{}, layer: {}, position: [{}, {}, {}], BoxCollider: {{Size: [{}, {}, {}]}}}}",
                          index, index % 3 == 0 ? "Ground" : "Default", center.x, center.y, center.z, size.x, size.y,
                          size.z));
    }
    // Where the ray enters a box that does not hold its start, as a fraction of it.
    const auto enters = [](const Box& box, Vec3 from, Vec3 travel) -> std::optional<float> {
        float enter = 0;
        float leave = 1;
        for (int axis = 0; axis < 3; ++axis) {
            // Along this axis the ray does not move, so a division would be by zero. It either
            // lies between the two faces throughout or misses the box.
            if (travel[axis] == 0) {
                if (from[axis] < box.min[axis] || from[axis] > box.max[axis])
                    return std::nullopt;
                continue;
            }
            const float a = (box.min[axis] - from[axis]) / travel[axis];
            const float b = (box.max[axis] - from[axis]) / travel[axis];
            // The ray is inside the box once it has entered on the last axis and until it leaves
            // on the first. Taking the smaller of a and b as the entry makes the ray's direction
            // irrelevant.
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        }
        // An entry at 0 means that the start is already within the box, and such a box is not to
        // be hit. An entry at or after the exit means a miss.
        return enter > 0 && enter < leave ? std::optional(enter) : std::nullopt;
    };
    int hits = 0;
    for (int ray = 0; ray < 400; ++ray) {
        const Vec3 from(uniform(-120, 120), uniform(-5, 25), uniform(-120, 120));
        const Vec3 to(uniform(-120, 120), uniform(-5, 25), uniform(-120, 120));
        std::vector<std::pair<float, int>> met;
        for (int index = 0; index < static_cast<int>(boxes.size()); ++index)
            if (const auto fraction = enters(boxes[index], from, to - from))
                met.emplace_back(*fraction * Distance(from, to), index);
        // Sorts by distance, so the first entry is the hit to expect and the second shows how
        // close the next one was.
        std::ranges::sort(met);
        const auto hit = GetPhysics().CastLine(from, to);
        ASSERT_EQ(hit.has_value(), !met.empty()) << "ray " << ray;
        if (met.empty())
            continue;
        ++hits;
        EXPECT_NEAR(hit->distance, met[0].first, 1e-3) << "ray " << ray;
        // With two boxes nearly level, rounding may decide between them, so the name is compared
        // only when they are more than 0.01 apart.
        if (met.size() == 1 || met[1].first - met[0].first > 1e-2f) {
            EXPECT_EQ(hit->collider->GetOwner().Name(), fmt::format("B{}", met[0].second)) << "ray " << ray;
        }
    }
    // Guards against a scene so sparse that the comparison above would pass by missing everything.
    EXPECT_GT(hits, 100);

    // Short rays cast at what was gathered once for a box round them give the same hits to the bit, ground and all.
    Build(R"(
        - name: Land
          layer: Ground
          Terrain: {Size: [256, 256], Rules: {Relief: {Height: 6, Scale: 40}}}
          TerrainCollider: {})");
    RunFrames();
    ColliderIndex& index = GetPhysics().GetSimulation().Index();
    int nearbyHits = 0;
    for (int place = 0; place < 200; ++place) {
        const Vec3 corner(uniform(-100, 100), uniform(-2, 15), uniform(-100, 100));
        const Vec3 size(uniform(1, 6), uniform(1, 6), uniform(1, 6));
        // One gathering serves the four rays that follow, which start within this box.
        index.GatherNearby(corner, corner + size, {LayerMask::All()});
        for (int ray = 0; ray < 4; ++ray) {
            const auto inside = [&] { return corner + Vec3(uniform(0, 1), uniform(0, 1), uniform(0, 1)) * size; };
            const Vec3 from = inside();
            // The fourth ray drops 20 straight down and so leaves a box at most 6 high, yet it
            // still has to agree with the full cast.
            const Vec3 to = ray == 3 ? from + Vec3(0, -20, 0) : inside();
            const auto near = index.CastNearby(from, to);
            const auto whole = index.Cast(from, to, 0, {LayerMask::All()});
            ASSERT_EQ(near.has_value(), whole.has_value()) << place << "/" << ray;
            if (!whole)
                continue;
            ++nearbyHits;
            // Compared without a tolerance, so both ways have to arrive at the same numbers and
            // not merely at close ones.
            EXPECT_EQ(near->collider, whole->collider);
            EXPECT_EQ(near->distance, whole->distance);
            EXPECT_EQ(near->normal, whole->normal);
        }
    }
    EXPECT_GT(nearbyHits, 200);

    // Twins in one place. The body's box is the larger by its slack, so a walk that took the first box it met would
    // pick the body from every side; the trees list the body first in one pair and the fixed box first in the other.
    Build(R"(
        - {name: Still, position: [300, 10, 0], BoxCollider: {Size: [4, 4, 4]}}
        - {name: Moving, position: [300, 10, 0], Body: {Kinematic: true}, BoxCollider: {Size: [4, 4, 4]}}
        - {name: Held, position: [-300, 10, 0], Body: {Kinematic: true}, BoxCollider: {Size: [4, 4, 4]}}
        - {name: Fixed, position: [-300, 10, 0], BoxCollider: {Size: [4, 4, 4]}})");
    RunFrames();
    // The expected winner differs between the pairs: the body at x = 300 and the fixed box at
    // -300. A rule that simply preferred one kind would fail at one of them.
    for (const auto& [at, first] : {std::pair(Vec3(300, 10, 0), "Moving"), std::pair(Vec3(-300, 10, 0), "Fixed")}) {
        for (int side = 0; side < 8; ++side) {
            // Starts 30 away and goes round in steps of 45 degrees, aiming at the common centre,
            // so both twins are met at the same distance.
            const Vec3 away = AngleAxis(45.0f * static_cast<float>(side), Axis::Up) * Vec3(0, 0, 30);
            const auto hit = GetPhysics().CastLine(at + away, at);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider->GetOwner().Name(), first) << "from side " << side;
        }
    }
}

TEST_F(PhysicsTest, TriggersUseExactShapesAndTheLayerMatrix) {
    // The zone's Witness is disabled and still has to hear of what enters.
    Witness& zone = Build<Witness>(R"(
        - {name: Zone, layer: PlayerTriggers, SphereCollider: {Radius: 10, IsTrigger: true}, Witness: {Enabled: false}}
        - {name: Foe, layer: Enemy, BoxCollider: {}})");
    // At (9, 0, 9) the Hull is within the sphere's bounding box, which reaches 10 along each axis,
    // but 12.7 from its centre. The slanted lane is missed in the same way, with the Hull inside
    // its bounding box but beside the lane itself.
    SceneObject& tank = Build(R"({name: Tank, layer: Player, position: [9, 0, 9], Body: {Kinematic: true}, Witness: {},
                                  children: [{name: Hull, BoxCollider: {}}]})");
    Witness& lane = Build<Witness>("{name: Lane, layer: VehicleTrigger, position: [9, 0, 6], rotation: 45, Witness: {},"
                                   " BoxCollider: {Size: [1, 1, 12], IsTrigger: true}}");
    RunFrames(3);
    // The Foe sits at the zone's centre all the time, so the empty list also shows that the layers
    // keep the two apart.
    EXPECT_THAT(zone.seen, IsEmpty());
    EXPECT_THAT(lane.seen, IsEmpty());

    // Now 8.1 from the zone's centre, and on the middle line of the lane.
    tank.GetTransform().SetPosition({7, 0, 4});
    RunFrames(5);
    EXPECT_THAT(zone.seen, ElementsAre("+Hull"));
    EXPECT_THAT(lane.seen, ElementsAre("+Hull"));
    // The collider is on the child, while the Witness on the parent with the body gets the events.
    EXPECT_THAT(tank.Find<Witness>()->seen, ElementsAre("+Zone", "+Lane"));

    // Nothing moves here: the change of layer alone has to end the overlap and report the leaving.
    tank.FindChild("Hull")->SetLayer(GetWorld().GetLayers().Index("Enemy_NoPlayerCollision"));
    RunFrames(3);
    EXPECT_THAT(zone.seen, ElementsAre("+Hull", "-Hull"));
}

TEST_F(PhysicsTest, ShellsHitThinWallsAtAnySpeedAndWhenMovedByTheirTransform) {
    Build("{name: Wall, position: [0, 0, 50], BoxCollider: {Size: [20, 20, 0.1]}}");
    // The three shells start in one place and must not report one another, which the exact lists
    // below would show.
    const std::string shell = "{layer: PlayerFire, Body: {Swept: true, Gravity: false}, SphereCollider: {Radius: 0.2},"
                              " Witness: {}}";
    Witness& fast = Build<Witness>(shell);
    Witness& moved = Build<Witness>(shell);
    Witness& placed = Build<Witness>(shell);
    // About 67 units in a frame, so the shell would step clean over a wall 0.1 thick if only its
    // end positions were tested.
    fast.GetOwner().Find<Body>()->SetVelocity({0, 0, 4000});
    moved.GetTransform().SetPosition({0, 0, 100});
    // A teleport puts the body at its new place without sweeping the way there, unlike the move
    // through the transform.
    placed.GetOwner().Find<Body>()->Teleport({0, 0, 100});
    RunFrames(2);

    EXPECT_THAT(fast.seen, ElementsAre("hit Wall"));
    EXPECT_THAT(moved.seen, ElementsAre("hit Wall"));
    EXPECT_THAT(placed.seen, IsEmpty());
}

TEST_F(PhysicsTest, ABodyLandsOnceAndIsShownSmoothly) {
    BuildFloor();
    Witness& crate =
        Build<Witness>("{position: [0, 5.5, 0], Body: {Mass: 40, Friction: 0}, BoxCollider: {}, Witness: {}}");
    Body& body = *crate.GetOwner().Find<Body>();
    RunSeconds(2);
    // A single entry although the crate goes on resting on the floor: a lasting contact is
    // reported when it begins.
    EXPECT_THAT(crate.seen, ElementsAre("hit Floor"));
    // Stopped from 10 m/s in one step: at least what that takes, pushing up.
    EXPECT_GT(crate.impulse.y, 40 * 9.5f);
    EXPECT_LT(crate.impulse.y, 40 * 20.0f);
    EXPECT_NEAR(crate.impulse.x, 0, 1);
    EXPECT_EQ(body.Touching().size(), 1u);

    // There is no friction, so the speed should stay at 6.
    body.SetVelocity({6, 0, 0});
    RunFrames(4);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = crate.GetTransform().Position().x;
        RunFrames();
        // At 60 frames a second a speed of 6 is 0.1 a frame. A frame that showed no step, or two
        // steps at once, would fall outside the narrow limit.
        EXPECT_NEAR(crate.GetTransform().Position().x - before, 0.1f, 0.002f);
    }
}

TEST_F(PhysicsTest, AVehicleDrivesTurnsStopsAndBacks) {
    BuildFloor();
    WheeledVehicle& tank = BuildTank();
    const Transform& transform = tank.GetTransform();
    // Lets the tank drop the last 0.5 and come to rest, with its origin at floor level.
    RunSeconds(2);
    EXPECT_THAT(transform.Position(), IsNear(Vec3(), 0.03f));
    EXPECT_EQ(tank.GroundedWheels(), 4);

    tank.ThrottleInput = 1;
    RunSeconds(2.5);
    // Full throttle ends at TopSpeedForward and not beyond it.
    EXPECT_NEAR(tank.Speed(), 12, 0.2);
    tank.SteerInput = 1;
    RunSeconds(1.5);
    // Steering is held for 1.5 seconds at full speed, which comes to roughly a quarter turn to the
    // right.
    EXPECT_NEAR(transform.Euler().y, 88, 10);
    // The up axis is within about 8 degrees of vertical, so the tank has not tipped over in the
    // turn.
    EXPECT_GT(transform.Up().y, 0.99f);

    tank.SteerInput = tank.ThrottleInput = 0;
    tank.BrakeInput = 1;
    RunSeconds(1);
    EXPECT_NEAR(tank.Speed(), 0, 0.05);
    // The brake is let go before the throttle reverses, so that only the throttle acts.
    tank.BrakeInput = 0;
    tank.ThrottleInput = -1;
    RunSeconds(2);
    // Speed carries a sign: backwards it settles at minus TopSpeedReverse.
    EXPECT_NEAR(tank.Speed(), -6, 0.2);
}

TEST_F(PhysicsTest, AVehicleHoldsOnASlopeAndClimbsIt) {
    // A negative pitch lifts the side towards +z, so the tank faces uphill, with a sideways tilt
    // of 8 degrees as well.
    BuildFloor("[-25, 0, 8]");
    WheeledVehicle& tank = BuildTank();
    RunSeconds(3);
    // Noted after 3 seconds, when the drop has died away. With no input the tank may then creep at
    // most 0.05 in 5 seconds.
    const Vec3 parked = tank.GetTransform().Position();
    RunSeconds(5);
    EXPECT_THAT(tank.GetTransform().Position(), IsNear(parked, 0.05f));

    tank.ThrottleInput = 1;
    RunSeconds(3);
    // The climb has to reach the same top speed as the level ground.
    EXPECT_NEAR(tank.Speed(), 12, 0.5);
}

TEST_F(PhysicsTest, AWalkerStepsOntoWhatIsLowAndStopsAtWhatIsHigh) {
    BuildFloor();
    // The step's top is 2 high, under the StepHeight of 3, and begins at z = 10. The wall standing
    // on it has its near face at z = 26 and is too high to step onto.
    Build(R"([{name: Step, position: [0, 1, 20], BoxCollider: {Size: [20, 2, 20]}},
              {name: Wall, position: [0, 5, 27], BoxCollider: {Size: [20, 10, 2]}}])");
    Walker& walker = Build<Walker>(R"(
        {layer: Player, Body: {Mass: 9000, KeepsUpright: true, Friction: 0}, Walker: {StepHeight: 3, Reach: 2.6},
         CapsuleCollider: {Radius: 1.5, Height: 5, Center: [0, 3, 0]}})");
    walker.MoveInput = {0, 1};
    RunSeconds(5);
    // The walker stands on the step at height 2 and is held off the wall by its capsule's radius:
    // 26 - 1.5 = 24.5.
    EXPECT_THAT(walker.GetTransform().Position(), IsNear(Vec3(0, 2, 24.5f), 0.2f));
    EXPECT_EQ(walker.Ground()->GetOwner().Name(), "Step");
}

TEST_F(PhysicsTest, SceneryTrianglesFaceOutwardsAndLeaveOutBodiesAndTriggers) {
    // Turning and moving the first box leaves its volume unchanged. The trigger sphere and the box
    // on a body would each add to the sum if they were given out.
    Build(R"([{position: [5, 0, 0], rotation: 30, BoxCollider: {Size: [2, 4, 6]}}, {SphereCollider: {IsTrigger: true}},
              {Body: {}, BoxCollider: {}}])");
    const std::vector<Vec3> corners = GetPhysics().SceneryTriangles();
    ASSERT_FALSE(corners.empty());
    // Adds up the signed volumes of the pyramids from the origin to each triangle. Triangles
    // facing outwards sum to the enclosed volume, here 2 * 4 * 6 = 48; facing inwards they would
    // give -48.
    float volume = 0;
    for (size_t first = 0; first < corners.size(); first += 3)
        volume += Dot(corners[first], Cross(corners[first + 1], corners[first + 2])) / 6;
    EXPECT_NEAR(volume, 48, 1e-2);
}
