/*
 * Flies aircraft through the real frame loop and measures the path they take. The first test runs
 * a whole bomber attack from six sides, one plane at a time; the second drives the controller by
 * hand, without a tree or a target.
 */
#include "ai/BattleFixture.h"
#include "ai/aircraft/AirCraftController.h"
#include "engine/behavior/BehaviorTree.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

using AircraftTest = BattleFixture;

TEST_F(AircraftTest, AnAirstrikeReachesItsTargetFromAnyHeading) {
    SceneObject& target = Marker("Target", -250, -250);
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f, 45.0f, 315.0f}) {
        // Starts 300 m off to the side, flying across rather than towards the target.
        const float radians = glm::radians(heading);
        // With a heading of 90 the plane starts 300 m along x from the target and 60 m above it,
        // with a rotation of 180, so the target lies square to its side.
        const Vec3 start =
            target.GetTransform().Position() + Vec3(std::sin(radians), 0, std::cos(radians)) * 300.0f + Vec3(0, 60, 0);
        SceneObject& plane =
            Build(fmt::format("{{name: Plane, from: Weapons/Aircraft/Bomber, position: [{}, {}, {}], rotation: {}}}",
                              start.x, start.y, start.z, heading + 90));
        plane.Find<BehaviorTree>()->SetVariable("Target", Variable(Ref<SceneObject>(target)));
        float nearest = 1e9f;
        for (int frame = 0; frame < 60 * 24; ++frame) {
            RunFrames(1);
            // The closest pass is kept frame by frame, because the plane flies on and its final
            // distance says nothing about the run.
            nearest = std::min(nearest, FlatDistance(plane, target.GetTransform().Position()));
        }
        EXPECT_LT(nearest, 25) << "from heading " << heading;
        EXPECT_TRUE(plane.Find<AirCraftController>()->HeadingUp()) << "pulls up after its run from " << heading;
        RunSeconds(2);
        // The plane must also be gone because the next pass builds another with the same name.
        EXPECT_FALSE(GetWorld().FindByName("Plane")) << "leaves the field";
    }
}

TEST_F(AircraftTest, TheAircraftSettlesOnItsHeading) {
    SceneObject& plane = Build("{name: Plane, position: [0, 80, 0], AirCraftController: {}}");
    AirCraftController& controller = *plane.Find<AirCraftController>();
    RunFrames(1);
    controller.TurnRight();
    RunSeconds(1);
    controller.HeadForward();
    RunSeconds(2);
    // The two limits work together: the first shows that the turn was finished, the second that
    // there was a turn at all, since a plane that never turned would also match its heading.
    EXPECT_LT(Angle(plane.GetTransform().Forward(), controller.Heading()), 1) << "not half way to it";
    EXPECT_GT(Angle(plane.GetTransform().Forward(), Vec3(0, 0, 1)), 5) << "has turned";
}

}
