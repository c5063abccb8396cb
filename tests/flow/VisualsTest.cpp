/*
 * Builds single visual components from short YAML texts, runs frames and reads back scales and
 * colours. Setting the clock's scale to 0 separates the effects that follow game time, such as
 * Bouncing, from ScaleWobble, which goes on during a pause.
 */
#include "engine/ui/Image.h"
#include "flow/visuals/Bouncing.h"
#include "flow/visuals/ChildAffector.h"
#include "flow/visuals/ScaleWobble.h"
#include "support/WorldTest.h"

using namespace engine;

using VisualsTest = WorldTest;

TEST_F(VisualsTest, BounceSwellsAtOnceAndEasesBackOnGameTime) {
    Bouncing& bouncing = Build<Bouncing>("{scale: 2, Bouncing: {rescaleSpeed: 30, tmpbool: true}}");
    const Transform& transform = bouncing.GetTransform();

    RunFrames();
    // The swell adds 0.05 to the object's own scale of 2, and the next frame takes away half of
    // it: 2.05, then 2.025.
    EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(2.05f), 1e-5f));
    RunFrames();
    EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(2.025f), 1e-5f));

    GetWorld().GetClock().SetScale(0);
    RunSeconds(1);
    EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(2.025f), 1e-5f));
}

TEST_F(VisualsTest, ChildrenFlashOneAfterAnotherOnGameTime) {
    Build(R"({name: Stars, ChildAffector: {Delay: 0.5, ScaleFrom: 2, FlashToColor: amber, EndColor: black},
              children: [{Image: {}}, {name: Gap}, {Image: {}}]})");
    auto& stars = *GetWorld().Find<ChildAffector>();
    ASSERT_EQ(stars.Images().size(), 3u);
    // The list keeps one place for each child, so the third child stays at index 2 and empty
    // places must be tested before use.
    EXPECT_FALSE(stars.Images()[1]) << "a child without an image leaves a gap";
    stars.Play();
    // Half a second of delay and one more second bring the first image to amber, while the third
    // still stands at its ScaleFrom of 2.
    RunSeconds(0.5 + 1);
    EXPECT_THAT(stars.Images()[0]->GetColor().ToVector(), IsNear(Color::Parse("#f2a82b")->ToVector(), 0.01f));
    EXPECT_EQ(stars.Images()[2]->GetTransform().LocalScale(), Vec3(2, 2, 1)) << "the second flash waits its turn";
    RunSeconds(3);
    EXPECT_EQ(stars.Images()[0]->GetColor(), Colors::Black);
    EXPECT_EQ(stars.Images()[2]->GetColor(), Colors::Black);
}

TEST_F(VisualsTest, AWobbleSwingsAboutItsSizeAlsoWhilePaused) {
    ScaleWobble& wobble = Build<ScaleWobble>("{ScaleWobble: {pulseScale: 0.1, speed: 1, startScale: 1}}");
    GetWorld().GetClock().SetScale(0);
    // Both start outside the expected range of 0.9 to 1.1, so the first frame replaces them; the
    // 400 frames must cover both ends of a swing.
    float least = 2;
    float most = 0;
    for (int frame = 0; frame < 400; ++frame) {
        RunFrames();
        least = std::min(least, wobble.GetTransform().LocalScale().x);
        most = std::max(most, wobble.GetTransform().LocalScale().x);
    }
    EXPECT_NEAR(least, 0.9f, 1e-3f);
    EXPECT_NEAR(most, 1.1f, 1e-3f);
}
