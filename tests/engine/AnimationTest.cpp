/*
 * Plays a small state graph on a built object and checks the pose, the events and the current
 * state at chosen moments. The tests steer it with parameters, triggers or a direct Play, let time
 * run, and then read a child's position, a camera's field and a step counter. The values expected
 * follow from the clips' keys and the time passed.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Sits on the parent of the animated Model, so a clip's events have to reach it from below.
struct StepCounter : Component {
    int steps = 0;

    static void Describe(TypeBuilder<StepCounter>& type) { type.Method("Step", &StepCounter::Step); }

    void Step() { ++steps; }
};

class AnimationTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GetWorld().Types().Add<StepCounter>();
        walker = Build(R"(
            StepCounter: {}
            children:
              - name: Model
                Camera: {FieldOfView: 10}
                children: [{name: Leg, position: [0, 5, 0]}]
                Animator:
                  Graph:
                    States:
                      - {Name: Idle}
                      - Name: Walk
                        Loop: true
                        SpeedFrom: Movement
                        Clip:
                          Tracks: [{Target: Leg, Property: position, Keys: [[0, [0, 0, 0]], [1, [0, 0, 6]]]}]
                          Events: [[0, Step], [0.5, Step]]
                      - Name: Flash
                        Clip: {Tracks: [{Property: Camera.FieldOfView, Keys: [[0, 20], [0.5, 80]]}]}
                    Transitions:
                      - {To: Flash, When: Hit}
                      - {From: Flash, To: Idle}
                      - {From: Idle, To: Walk, When: abs Movement > 0.1}
                      - {From: Walk, To: Idle, When: abs Movement < 0.1, Fade: 0.5})");
        animator = walker->FindInChildren<Animator>();
    }

    Vec3 Leg() { return walker->FindChild("Model/Leg")->GetTransform().LocalPosition(); }
    int Steps() { return walker->Find<StepCounter>()->steps; }
    float Field() { return walker->FindInChildren<Camera>()->FieldOfView; }

    Ref<SceneObject> walker;
    Ref<Animator> animator;
};

}

TEST_F(AnimationTest, ALoopRunsEitherWayCallsItsEventsAndFadesBackToRest) {
    animator->SetFloat("Movement", 1);
    RunSeconds(2.25);
    // 2.25 loops of one second end at 0.25, where z is a quarter of 6. Steps fell at 0, 0.5, 1,
    // 1.5 and 2.
    EXPECT_THAT(Leg(), IsNear(Vec3(0, 0, 1.5f), 1e-3f));
    EXPECT_EQ(Steps(), 5);

    // Half a second at speed -2 goes back one second, to 1.25: the same pose, passing the events
    // at 2 and 1.5 on the way.
    animator->SetFloat("Movement", -2);
    RunSeconds(0.5);
    EXPECT_THAT(Leg(), IsNear(Vec3(0, 0, 1.5f), 1e-3f));
    EXPECT_EQ(Steps(), 7);

    animator->SetFloat("Movement", 0);
    RunSeconds(0.25);
    // Halfway through the fade of 0.5 seconds, y is half of the rest height 5 and z half of the
    // walk's 1.5.
    EXPECT_THAT(Leg(), IsNear(Vec3(0, 2.5f, 0.75f), 1e-2f));
    RunSeconds(0.3);
    EXPECT_EQ(Leg(), Vec3(0, 5, 0));
}

TEST_F(AnimationTest, ATriggerPlaysOnceAndOnlyRealTimeRunsWhileTheGameStands) {
    GetWorld().GetClock().SetScale(0);
    animator->SetTrigger("Hit");
    RunSeconds(1);
    // The trigger is taken even with the clock stopped, but Flash stays on its first key.
    EXPECT_EQ(Field(), 20);

    animator->Time = TimeBase::Real;
    RunSeconds(0.25);
    EXPECT_NEAR(Field(), 50, 0.01f);
    // Playing the current state again starts it over, so another quarter second gives 50 once more
    // and not 80.
    animator->Play("Flash");
    RunSeconds(0.25);
    EXPECT_NEAR(Field(), 50, 0.01f);
    RunSeconds(1);
    // The transition without a condition is taken once Flash has ended, and the field returns to
    // its value at rest.
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(Field(), 10);
    EXPECT_THROW(animator->Play("Dance"), std::invalid_argument);
}

TEST_F(AnimationTest, MistakesAreReportedOnce) {
    Build(R"(
        Animator:
          Graph:
            States: [{Name: Idle, Clip: {Tracks: [[Arm, scale, [[0, 1]]], ["", Camera.Zoom, [[0, 1]]]]}}]
            Transitions: [{From: Nowhere, To: Idle}])");
    // The mistakes would come up again in later frames, but five frames must still give just one
    // error for each.
    RunFrames(5);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Nowhere"), testing::HasSubstr("Arm"),
                                                   testing::HasSubstr("Camera.Zoom")));
}
