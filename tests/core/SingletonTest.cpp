/*
 * Checks how a component type comes to have one shared instance: the first to wake takes the
 * place, first use makes one where none is found, and the winner lives on in the persistent scene.
 * Two small components count their set-ups in static counters, which outlive a test's world, so
 * the fixture zeroes them before the test body runs. A test builds objects from text or adds a
 * template, asks for the instance, and then reads the counters and the owner to see which object
 * won. The last test asks the same of the game's own database.
 */
#include "core/base/Singleton.h"
#include "core/data/Database.h"
#include "engine/content/Library.h"
#include "engine/scene/Scenes.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

/// Counts its set-ups, and says whether its own wake-up code went on after the base's.
class Counter : public Taldorin::Singleton<Counter> {
public:
    static inline int initialisations = 0;
    static inline int wakes = 0;
    int value = 0;

    static void Describe(TypeBuilder<Counter>& type) { type.Field("value", &Counter::value); }

protected:
    void Ini() override { ++initialisations; }
    void OnWake() override {
        // The base decides here whether this is a duplicate. It has to return normally even then,
        // or the count below would miss the duplicate.
        Singleton::OnWake();
        ++wakes;
    }
};

/// The kind that knows when it is a duplicate.
class Keeper : public Taldorin::Common::Singleton<Keeper> {
public:
    static inline int initialisations = 0;

protected:
    void Ini() override { ++initialisations; }
};

class SingletonTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GetWorld().Types().Add<Counter, Keeper>();
        Counter::initialisations = Counter::wakes = Keeper::initialisations = 0;
    }

    Scene& Persistent() { return GetWorld().GetScenes().Persistent(); }
};

TEST_F(SingletonTest, WithNothingToFindTheFirstUseMakesAnObjectNamedAfterTheTypeThatOutlivesTheScene) {
    // Looking without making: the answer is empty and no object is left behind, so the set-up
    // count at the end is still 1.
    EXPECT_FALSE(Counter::UnSafeInstance());

    Counter& counter = Counter::Instance();

    EXPECT_EQ(counter.GetOwner().Name(), "Counter");
    EXPECT_EQ(&counter.GetOwner().GetScene(), &Persistent());
    EXPECT_EQ(&Counter::Instance(), &counter);
    EXPECT_EQ(Counter::UnSafeInstance().Get(), &counter);
    EXPECT_EQ(Counter::initialisations, 1);
}

TEST_F(SingletonTest, TheFirstToWakeWinsAndALaterOneDestroysItsWholeObject) {
    SceneObject& first = Build("{name: First, Counter: {value: 1}}");
    // The duplicate sits on a child, which tells its own object from its root: Inner goes, while
    // Second stays.
    SceneObject& second = Build("{name: Second, children: [{name: Inner, Counter: {value: 2}}]}");

    EXPECT_EQ(Counter::Instance().value, 1);
    EXPECT_TRUE(second.FindChild("Inner")->IsBeingDestroyed());
    EXPECT_FALSE(second.IsBeingDestroyed());
    EXPECT_FALSE(first.IsBeingDestroyed());
    // The subclass's own wake-up code still ran on the duplicate; the set-up did not.
    EXPECT_EQ(Counter::wakes, 2);
    EXPECT_EQ(Counter::initialisations, 1);
}

TEST_F(SingletonTest, AnInstanceDeepInAHierarchyKeepsItsWholeRootAcrossScenes) {
    // The component is one level down, yet it is the root that has to change scene, taking its
    // child along.
    SceneObject& root = Build("{name: Services, children: [{name: Counting, Counter: {}}]}");

    EXPECT_EQ(Counter::Instance().GetOwner().Name(), "Counting");
    EXPECT_EQ(&root.GetScene(), &Persistent());
}

TEST_F(SingletonTest, AnInactiveInstanceIsNotFoundAndAnotherIsMade) {
    // If the search took this sleeping object, the value below would be 5; 0 is the default of a
    // newly made one.
    Build("{name: Sleeping, active: false, Counter: {value: 5}}");

    EXPECT_EQ(Counter::Instance().value, 0);
    EXPECT_EQ(Counter::Instance().GetOwner().Name(), "Counter");
}

TEST_F(SingletonTest, ItIsMadeFromItsTemplate) {
    // The template's name is the type's name under Singleton/. A 9 can come from nowhere else, as
    // the field starts at 0.
    AddContent("templates/Singleton/Counter.yaml", "Counter: {value: 9}\n");

    EXPECT_EQ(Counter::Instance().value, 9);
    EXPECT_EQ(Counter::initialisations, 1);
}

TEST_F(SingletonTest, ATemplateWithoutTheComponentLosesOnlyItsCopy) {
    // Here the component is on a child of the template, not on its root, so the copy does not
    // serve and a plain object is made instead.
    AddContent("templates/Singleton/Counter.yaml", "children: [{name: Deep, Counter: {value: 4}}]\n");

    Counter& counter = Counter::Instance();

    EXPECT_EQ(counter.GetOwner().Name(), "Counter");
    EXPECT_FALSE(counter.GetOwner().IsBeingDestroyed());
    EXPECT_THAT(logLines, Contains(HasSubstr("--------------Unable To Load prefab Counter---------------")));
    // The discarded object must be the copy; the template itself stays in the library.
    EXPECT_TRUE(GetWorld().GetLibrary().FindTemplate("Singleton/Counter"));
    // Gives a pending destruction time to happen, so that the check after it would notice if the
    // instance had gone with the copy.
    RunFrames();
    EXPECT_EQ(&Counter::Instance(), &counter);
}

TEST_F(SingletonTest, OneMadeAsleepIsSetUpOnFirstUseAndADuplicateKnowsItIsOne) {
    // An inactive object does not wake by itself, so Instance() has to run the set-up, and just
    // once.
    AddContent("templates/Singleton/Keeper.yaml", "active: false\nKeeper: {}\n");

    Keeper& keeper = Keeper::Instance();
    EXPECT_FALSE(keeper.GetOwner().IsActive());
    EXPECT_EQ(Keeper::initialisations, 1);
    EXPECT_FALSE(keeper.WillBeDestroyed());

    Keeper& duplicate = Build<Keeper>("{name: Another, Keeper: {}}");
    EXPECT_TRUE(duplicate.WillBeDestroyed());
    EXPECT_EQ(&Keeper::Instance(), &keeper);
    EXPECT_EQ(Keeper::initialisations, 1);
}

TEST_F(SingletonTest, TheShippedDatabaseHasItsListsAndItsFirstVehicle) {
    Database& database = Database::Instance();

    ASSERT_FALSE(database.Tanks.empty());
    EXPECT_EQ(database.Tanks.front().TankType, TankType::German_PanzerIII);
    EXPECT_EQ(database.Tanks.front().ID, EnumName(TankType::German_PanzerIII));
    EXPECT_TRUE(database.GetFlag("Default"));
    EXPECT_EQ(&database.GetOwner().GetScene(), &Persistent());
}

}
