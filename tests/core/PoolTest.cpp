/*
 * Exercises a component pool through the cycle of its items. Instantiation fills the pool with
 * idle copies of a template, Pop activates one and hands it out, and Ready or Push is the way
 * back. Count is the number of idle items, while the pool's children include those that are out. A
 * test has to call Instantiation before it pops, since the fixture leaves the pool unfilled.
 */
#include "core/pool/ComponentPool.h"
#include "core/pool/PoolableItem.h"
#include "engine/content/Library.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Taldorin::Pool;

namespace {

class PoolTest : public WorldTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because adding content and building objects need its world.
        WorldTest::SetUp();
        // A scale other than 1 lets a test see that a popped copy keeps the template's scale.
        AddContent("templates/Test/Icon.yaml", "{name: Icon, scale: 2, PoolableItem: {}}");
        pool = &Build<Impl::ComponentPool>("{name: Pool, ComponentPool: {}}");
    }

    // Gives the item on the template itself, which serves as the prefab and is not one of the
    // pooled copies.
    Api::ItemRef Icon() { return GetWorld().GetLibrary().FindTemplate("Test/Icon")->Find<Impl::PoolableItem>(); }

    Impl::ComponentPool* pool = nullptr;
};

TEST_F(PoolTest, ItemsAreMadeUpFrontAsIdleCopiesUnderThePool) {
    // A capacity of 0 is replaced by 2, with a log line.
    pool->Instantiation(Icon(), 0, false);
    EXPECT_EQ(pool->Count(), 2);
    ASSERT_EQ(pool->GetOwner().Children().size(), 2u);
    for (const SceneObject* item : pool->GetOwner().Children()) {
        EXPECT_EQ(item->Name(), "Icon");
        EXPECT_FALSE(item->IsActive());
        EXPECT_TRUE(item->Find<Impl::PoolableItem>());
    }
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr(
                              "Capacity is lower or equal then 0, so it's set to the default value of 2")));

    const Api::ItemRef item = pool->Pop(Vec3(1, 2, 3), Quat(Vec3(0, 1, 0)));
    EXPECT_TRUE(item->ItemObject().IsActive());
    EXPECT_TRUE(item->IsEnabled());
    EXPECT_THAT(item->ItemTransform().Position(), IsNear(Vec3(1, 2, 3), 1e-5f));
    EXPECT_THAT(item->ItemTransform().LocalScale(), IsNear(Vec3(2), 1e-5f));
    EXPECT_EQ(pool->Count(), 1);
}

TEST_F(PoolTest, AResizablePoolGrowsByOneForEachPopFromAnEmptyQueue) {
    pool->Instantiation(Icon(), 2, true);
    const Api::ItemRef first = pool->Pop();
    const Api::ItemRef second = pool->Pop();
    // The queue is empty by now, so the pool grows from 2 to 3 and hands the new item straight
    // out, leaving the count at 0.
    const Api::ItemRef third = pool->Pop();
    EXPECT_EQ(pool->Capacity(), 3);
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_EQ(pool->GetOwner().Children().size(), 3u);
    EXPECT_NE(&third->ItemObject(), &first->ItemObject());
    EXPECT_NE(&third->ItemObject(), &second->ItemObject());
    EXPECT_TRUE(third->ItemObject().IsActive());
}

TEST_F(PoolTest, AFixedPoolAnswersAnEmptyQueueWithItemsThatItDoesNotTrack) {
    pool->Instantiation(Icon(), 1, false);
    pool->Pop(true);
    // Although asked for as automatic, this item has no pool and no parent, so it has nowhere to
    // return to.
    const Api::ItemRef stray = pool->Pop(true);
    ASSERT_TRUE(stray);
    EXPECT_FALSE(stray->Pool());
    EXPECT_FALSE(stray->ItemObject().Parent());

    // The null prefab is logged, yet the pool ends up with one item again, and the stray lives
    // through the refill.
    pool->Instantiation(nullptr, 1, false, true);
    RunFrames();
    EXPECT_TRUE(stray);
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Prefab can't be null")));
}

TEST_F(PoolTest, AnAutomaticItemGoesBackWhenReadyAndOthersStayOut) {
    pool->Instantiation(Icon(), 1, false, false);
    const Api::ItemRef item = pool->Pop(true);
    EXPECT_TRUE(item->Pool());
    // Starts at -1 so that a listener that never ran would fail the check. The 1 it records shows
    // that the item is back in the pool before OnReady is raised.
    int countWhenReady = -1;
    item->OnReady.Add(engine::Action(nullptr, [&] { countWhenReady = pool->Count(); }));
    item->Ready();
    EXPECT_EQ(countWhenReady, 1);
    EXPECT_FALSE(item->ItemObject().IsActive());
    EXPECT_FALSE(item->Pool());
    EXPECT_FALSE(item->IsEnabled());

    // The same item still says it is automatic, but this Pop gave it no pool. Ready goes by that
    // link, so the item stays active and out.
    const Api::ItemRef manual = pool->Pop();
    EXPECT_EQ(manual, item);
    EXPECT_TRUE(manual->IsAutomatic());
    EXPECT_FALSE(manual->Pool());
    manual->Ready();
    EXPECT_TRUE(manual->ItemObject().IsActive());
    EXPECT_EQ(pool->Count(), 0);
}

TEST_F(PoolTest, ASecondInstantiationDestroysTheIdleItemsOfTheFirst) {
    pool->Instantiation(Icon(), 3, false);
    const Api::ItemRef out = pool->Pop();
    pool->Instantiation(Icon(), 1, false);
    RunFrames();
    EXPECT_TRUE(out);
    EXPECT_EQ(pool->Count(), 1);
    // One child is the item still out and the other is the new idle one; the two idle items of the
    // first filling are gone.
    EXPECT_EQ(pool->GetOwner().Children().size(), 2u);

    // The destroyed item is pushed once before frames run and once after. It adds nothing to the
    // final count, and the two pushes log one error between them.
    out->ItemObject().Destroy();
    pool->Push(out);
    RunFrames();
    pool->Push(out);
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("was given an item that is gone")));
}

}
