/*
 * Checks the life of scenes and components by the order of their steps. Witness components write
 * each step, under their object's name, into one shared list; a test runs frames and compares the
 * list. Taking the steps empties the list, so a check sees just what happened since the last one.
 * The test types are registered before any content names them.
 */
#include "engine/content/Library.h"
#include "engine/content/WiredEvent.h"
#include "engine/scene/Scenes.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Outlives the single test, so SetUp clears it.
std::vector<std::string> steps;

std::vector<std::string> TakeSteps() {
    return std::exchange(steps, {});
}

// The values have a gap and a negative one, so a name in content cannot be mistaken for its place
// in the list; Calm is 0.
enum class Mood { Unset = -1, Calm, Angry = 7 };

/// Writes down each step that it gets.
class Witness : public Component {
public:
    Ref<Transform> Friend;
    std::vector<Ref<SceneObject>> Group;
    Mood Feeling = Mood::Calm;
    WiredEvent<int> OnCount;

    // Makes fields and methods known by name, which is how content fills and wires them and how
    // CallAfter finds Ring.
    static void Describe(TypeBuilder<Witness>& type) {
        type.Field("Friend", &Witness::Friend).Field("Group", &Witness::Group);
        type.Field("Feeling", &Witness::Feeling).Field("OnCount", &Witness::OnCount);
        type.Method("Count", &Witness::Count).Method("Ring", &Witness::Ring);
    }

    // Uses the name that the object has at that moment, so a renamed object shows under its new
    // name.
    void Note(const std::string& step) { steps.push_back(GetOwner().Name() + " " + step); }
    void Count(int number) { Note(std::to_string(number)); }
    void Ring() { Note("ring"); }

    // Waits first in real time and then, through a nested routine, in game time, so that a stopped
    // clock holds it between "real" and "ended".
    Routine Countdown() {
        Note("begun");
        co_await RealSeconds(1);
        Note("real");
        co_await Pause();
        Note("ended");
    }

    Routine Pause() { co_await Seconds(1); }

protected:
    void OnWake() override { Note("wake"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

class EarlyWitness : public Witness {
public:
    // The lower order makes it wake and start before a plain Witness, even one that stands earlier
    // in the scene.
    static void Describe(TypeBuilder<EarlyWitness>& type) { type.Base<Witness>().Order(-1); }
};

class Follower : public Witness {
protected:
    // Uses Friend on each frame without a check, so that a destroyed friend makes this call fail.
    void OnFrame() override { Note(Friend->GetOwner().Name()); }
};

class SceneTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GetWorld().Types().Add<Witness, EarlyWitness, Follower>();
        steps.clear();
    }
};

TEST_F(SceneTest, ASceneWakesInExecutionOrderThenIsAnnouncedThenStarts) {
    AddContent("scenes/Yard.yaml", "[{name: A, Witness: }, {name: B, EarlyWitness: }, {active: false, Witness: }]");
    GetWorld().GetScenes().Loaded.Add({nullptr, [](Scene& scene, LoadMode) { steps.push_back(scene.Name()); }});
    const auto load = GetWorld().GetScenes().Load("Yard");
    // A held load stops at 0.9 and wakes nothing, however many frames pass.
    load->SetHeld(true);
    RunFrames(3);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_THAT(steps, IsEmpty());

    load->SetHeld(false);
    RunFrames();
    EXPECT_TRUE(load->IsDone());
    // The inactive third object adds no step.
    EXPECT_THAT(TakeSteps(), ElementsAre("B wake", "B enabled", "A wake", "A enabled", "Yard", "B first", "A first"));
}

TEST_F(SceneTest, TheQueueServesAnUnloadAndReloadInOrderAndFailsAMissingScene) {
    AddContent("scenes/Yard.yaml", "[{name: A, Witness: }]");
    LoadScene("Yard");
    Scenes& scenes = GetWorld().GetScenes();
    const Ref<SceneObject> old = GetWorld().FindByName("A");

    scenes.Unload("Yard");
    // The scene counts as unloaded at once, while its objects live on until the queue gets to
    // them.
    EXPECT_FALSE(scenes.IsLoaded("Yard"));
    EXPECT_TRUE(old);
    const auto missing = scenes.Load("Nowhere");
    LoadScene("Yard");

    // The failed load must not block the one queued behind it.
    EXPECT_TRUE(missing->IsDone() && missing->HasFailed());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
    EXPECT_FALSE(old);
    EXPECT_EQ(GetWorld().FindAll<Witness>().size(), 1u);
}

TEST_F(SceneTest, DestructionWaitsForTheFrameEndAndAnAbsentHandleFailsOnlyItsOwnCall) {
    SceneObject& parent = Build(R"(
        - {name: A, Witness: , children: [{name: B, Witness: }]}
        - {name: C, Follower: {Friend: B}}
        - {name: D, Follower: {Friend: C}})");
    RunFrames();
    TakeSteps();

    parent.Destroy();
    RunFrames();
    // Followers still reach B in the frame in which it was marked; disabling and destruction come
    // after them, parent before child.
    EXPECT_THAT(TakeSteps(), ElementsAre("C B", "D C", "A disabled", "B disabled", "A destroyed", "B destroyed"));
    RunFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("D C"));
    // C's failure is logged and ends its own call alone, so D still wrote its step.
    EXPECT_THAT(TakeErrors(), ElementsAre("Follower on 'C': used an absent Transform"));
}

TEST_F(SceneTest, ACopyTakesTheTemplatesPresentStateWithItsReferencesRemapped) {
    AddContent("templates/Pair.yaml", R"(
        Witness: {Friend: Twin, OnCount: [{on: Twin, call: Count}, {on: Twin, call: Witness.Count, with: 9}]}
        children: [{name: Twin, Witness: }])");
    const Ref<SceneObject> original = GetWorld().GetLibrary().FindTemplate("Pair");
    // Changes the template itself, and the copy must take this state rather than what the file
    // says.
    original->Find<Witness>()->Feeling = Mood::Angry;
    EXPECT_THAT(steps, IsEmpty());
    EXPECT_FALSE(GetWorld().FindByName("Pair"));

    Witness& copy = *GetWorld().Spawn(*original).Find<Witness>();
    // If the reference still led to the template's Twin, the steps below would not carry the new
    // name.
    copy.Friend->GetOwner().SetName("Copy");
    TakeSteps();
    // Clear leaves the calls wired in content, so both still run: the first passes on the raised
    // 4, the second its fixed 9.
    copy.OnCount.Clear();
    copy.OnCount.Raise(4);
    EXPECT_EQ(copy.Feeling, Mood::Angry);
    EXPECT_THAT(TakeSteps(), ElementsAre("Copy 4", "Copy 9"));
}

TEST_F(SceneTest, TemplatesTakeParametersOverridesAndRepeats) {
    AddContent("templates/Props.yaml", R"(
        - name: Post
          params: {mood: Calm}
          layer: Enemy
          Witness: {Feeling: $mood}
          children: [{name: Lamp, position: [0, 2, 0]}, {name: Spare}])");
    // One entry makes two posts, Post1 and Post2, with a mood each and 5 m apart. Group finds them
    // because references are resolved after the repeats.
    Witness& row = Build<Witness>(R"(
        Witness: {Group: ./*}
        children:
          - name: Post$number
            from: Props/Post
            with: {mood: $item}
            each: [Unset, Angry]
            repeat: {step: [5, 0, 0]}
            override: {Lamp: {tag: Light}, Spare: remove})");

    ASSERT_EQ(row.Group.size(), 2u);
    EXPECT_EQ(row.Group[0]->Find<Witness>()->Feeling, Mood::Unset);
    EXPECT_EQ(row.Group[1]->Find<Witness>()->Feeling, Mood::Angry);
    EXPECT_EQ(row.Group[1]->Children().size(), 1u);
    const Ref<SceneObject> lamp = GetWorld().FindByName("Post2/Lamp");
    EXPECT_EQ(lamp->Tag(), "Light");
    // The lamp names no layer and takes that of its post.
    EXPECT_EQ(lamp->Layer(), GetWorld().GetLayers().Index("Enemy"));
    // The second post stands one step along at x = 5, and the lamp is 2 m above it.
    EXPECT_EQ(lamp->GetTransform().Position(), Vec3(5, 2, 0));
}

TEST_F(SceneTest, AMistakeInContentNamesFileLineAndField) {
    AddContent("templates/Loop.yaml", "from: Loop");
    const std::pair<const char*, const char*> cases[] = {
        {"Witness:\n  Feeling: Sad", "test:2: 'Sad' is no Mood; choose from Unset, Calm, Angry, in Witness.Feeling"},
        {"Witness: {Freind: .}", "test:1: Witness has no field 'Freind'"},
        {"Witness: {Friend: Nobody}", "test:1: there is no object 'Nobody', in Witness.Friend"},
        {"Witness: {OnCount: Sing}", "has no method Sing, in Witness.OnCount"},
        {"Witness: {OnCount: SetActive}", "SetActive needs 'with'"},
        {"name: A\nWitnes:", "test:2: there is no such component type, in 'Witnes' of 'A'"},
        {"children: [{from: Loop}]", "Loop.yaml:1: 'Loop' contains itself"},
    };
    // Each mistake must give exactly one error.
    for (const auto& [yaml, message] : cases) {
        Build(yaml);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(SceneTest, StoppedTimeHoldsGameWaitsAndDelayedCallsButNotRealOnes) {
    // A component that is not enabled still wakes, runs routines and gets delayed calls.
    Witness& witness = Build<Witness>("{name: A, Witness: {Enabled: false}}");
    GetWorld().GetClock().SetScale(0);
    witness.StartRoutine(witness.Countdown());
    witness.CallAfter(0.5f, "Ring");
    RunSeconds(5);
    EXPECT_THAT(TakeSteps(), ElementsAre("A wake", "A begun", "A real"));

    GetWorld().GetClock().SetScale(1);
    // A frame is 1/60 s here: the call due after 0.5 s comes within 59 frames, while the pause of
    // 1 s needs the 60th.
    RunFrames(59);
    EXPECT_THAT(TakeSteps(), ElementsAre("A ring"));
    RunFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("A ended"));
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotDelayedCalls) {
    Witness& witness = Build<Witness>("{name: A, Witness: {Enabled: false}}");
    witness.StartRoutine(witness.Countdown());
    witness.CallAfter(0.5f, "Ring");
    // Ends the routine for good, though it had begun, but leaves the delayed call waiting.
    witness.GetOwner().SetActive(false);
    TakeSteps();
    RunSeconds(5);
    EXPECT_THAT(TakeSteps(), ElementsAre("A ring"));
}

TEST_F(SceneTest, ARaiseCallsASnapshotOfItsListenersAndSkipsDestroyedOnes) {
    Witness& a = Build<Witness>("{name: A, Witness: }");
    Witness& b = Build<Witness>("{name: B, Witness: }");
    auto doomed = std::make_unique<Object>();
    Event<> event;
    // Changes the event while it is being raised. B still rings in the first raise, being in the
    // snapshot, and A's new listener waits for the second. The destroyed object is skipped
    // although the snapshot holds it.
    event.Add(&a, [&] {
        event.Remove(&b, &Witness::Ring);
        event.AddOnce(&a, &Witness::Ring);
        doomed.reset();
    });
    event.Add(doomed.get(), [] { FAIL(); });
    event.Add(&b, &Witness::Ring);
    TakeSteps();

    event.Raise();
    event.Raise();
    EXPECT_THAT(TakeSteps(), ElementsAre("B ring", "A ring"));
}

TEST_F(SceneTest, ADetachedObjectKeepsItsSceneAndWorldPose) {
    AddContent("scenes/Yard.yaml", "[{position: [1, 0, 0], rotation: 90, children: [{name: B, position: [0, 0, 2]}]}]");
    LoadScene("Yard");
    const Ref<SceneObject> child = GetWorld().FindByName("B");
    child->SetParent(nullptr);
    EXPECT_EQ(child->GetScene().Name(), "Yard");
    // The parent at x = 1, turned by 90 degrees, carries the child's 2 m along z to x = 3. Without
    // a parent the local position equals the world one.
    EXPECT_THAT(child->GetTransform().LocalPosition(), IsNear(Vec3(3, 0, 0), 1e-5f));
    EXPECT_THAT(child->GetTransform().Euler(), IsNear(Vec3(0, 90, 0), 1e-3f));
}

}
