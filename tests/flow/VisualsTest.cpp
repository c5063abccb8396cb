#include "flow/visuals/Bouncing.h"
#include "support/WorldTest.h"

using namespace engine;

using VisualsTest = WorldTest;

TEST_F(VisualsTest, BounceSwellsAtOnceAndEasesBackOnGameTime) {
    Bouncing& bouncing = Build<Bouncing>("{scale: 2, Bouncing: {rescaleSpeed: 30, tmpbool: true}}");
    const Transform& transform = bouncing.GetTransform();

    RunFrames();
    EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(2.05f), 1e-5f));
    RunFrames();
    EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(2.025f), 1e-5f));

    GetWorld().GetClock().SetScale(0);
    RunSeconds(1);
    EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(2.025f), 1e-5f));
}
