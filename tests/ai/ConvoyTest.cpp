/*
 * Drives convoys over the real land and checks the order and distance of their arrival. The trucks
 * get their routes and escorts through SetAI right after they are placed, before any frame runs.
 * One test covers waiting for escorts, one a route driven point by point, and one a column on a
 * long climb.
 */
#include "ai/BattleFixture.h"
#include "ai/setup/SetAI.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

using ConvoyTest = BattleFixture;

TEST_F(ConvoyTest, AConvoyWaitsForItsThreeEscortsAndTheyReachTheDestinationTogether) {
    SceneObject& destination = Marker("Destination", -250, -330);
    SceneObject& truck = Place("Enemies/ConvoyTruck", -250, -200, 180, "SetAI: {ConvoyIsAlone: false}");
    truck.Find<SetAI>()->ConvoyWayPoint = destination;
    std::vector<SceneObject*> escorts;
    // The escorts start 25 m behind the truck, seen from the destination, so they have to close up
    // first.
    for (const float x : {-275.0f, -225.0f, -250.0f}) {
        escorts.push_back(&Place("Enemies/ConvoyEscort", x, -175, 180));
        escorts.back()->Find<SetAI>()->ConvoyToDefend = truck;
    }
    RunSeconds(1);
    EXPECT_EQ(GetWorld().Get<BehaviorTrees>().GetGlobal("Agents").AsObjects()->size(), 3);
    // Measured after the first second, so that settling on the ground is not taken for driving
    // off.
    const Vec3 start = truck.GetTransform().Position();
    RunSeconds(3);
    EXPECT_LT(FlatDistance(truck, start), 2) << "waits for its escort";

    const Vec3 goal = destination.GetTransform().Position();
    // The drive is 130 m long, and arrival means within 8 m. The escorts' distances below mean
    // something only once the truck has arrived, so a failure ends the test.
    ASSERT_TRUE(RunUntil([&] { return FlatDistance(truck, goal) < 8; }, 90)) << "arrives";
    for (SceneObject* escort : escorts)
        EXPECT_LT(FlatDistance(*escort, truck.GetTransform().Position()), 45)
            << escort->Name() << " keeps with the convoy";
}

TEST_F(ConvoyTest, ALoneConvoyDrivesItsRoutePointByPoint) {
    SceneObject& first = Marker("First", -280, -240);
    SceneObject& second = Marker("Second", -280, -300);
    SceneObject& last = Marker("Last", -220, -300);
    SceneObject& truck = Place("Enemies/ConvoyTruck", -220, -240, 0, "SetAI: {ConvoyRouteToTarget: true}");
    SetAI& setup = *truck.Find<SetAI>();
    setup.ConvoyRoute = {first, second, last};
    // The last route point is also the destination.
    setup.ConvoyWayPoint = last;
    // The waits run one after another, so the points must be reached in this order. Each leg is 60
    // m and has 40 seconds. The last point lies just 60 m from the start, so a truck that went
    // straight there would fail at the first point.
    for (SceneObject* point : {&first, &second, &last})
        EXPECT_TRUE(RunUntil([&] { return FlatDistance(truck, point->GetTransform().Position()) < 8; }, 40))
            << "reaches " << point->Name();
}

TEST_F(ConvoyTest, AColumnSetsOffUpALongLegOfItsRouteThatTakesMoreThanOneFrameToFind) {
    // From the bend, the way up the dry hills' road is too long to be found in one navigation step; the trucks are
    // told their route point every frame, and that must not start the search over.
    SceneObject& climb = Marker("Climb", 280, 225);
    SceneObject& camp = Marker("Camp", 330, 260);
    std::vector<SceneObject*> trucks;
    for (int index = 0; index < 3; ++index) {
        // The trucks stand in a diagonal line, at (226, 186), (217, 177) and (208, 168), about
        // 12.7 m apart and all turned by 45.
        trucks.push_back(&Place("Allies/ConvoyTruck", 226.0f - 9 * index, 186.0f - 9 * index, 45,
                                "SetAI: {ConvoyRouteToTarget: true}"));
        SetAI& setup = *trucks.back()->Find<SetAI>();
        setup.ConvoyRoute = {climb, camp};
        setup.ConvoyWayPoint = camp;
    }
    const Vec3 goal = camp.GetTransform().Position();
    EXPECT_TRUE(RunUntil(
        [&] {
            // Two trucks must be within 10 m of the camp at the same moment; the third may still
            // be on its way.
            return std::count_if(trucks.begin(), trucks.end(),
                                 [&](SceneObject* truck) { return FlatDistance(*truck, goal) < 10; }) >= 2;
        },
        60))
        << "two of the three reach the camp";
}

}
