/*
 * Plays finger input against a draggable card and a drop slot laid out 600 units apart, then reads
 * back where the card is and what the slot has noticed. The fixture builds both and counts their
 * callbacks in one shared counter. Frames have to run after input before a result is read, because
 * the drag follows the finger frame by frame.
 */
#include "UiTest.h"
#include "engine/ui/FlatCollider.h"
#include "flow/drag/UIDraggable.h"
#include "flow/drag/UIDroppable.h"

using namespace engine;
using namespace Taldorin::UI;

namespace {

class DragTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Build(R"(
name: Canvas
Canvas: {}
children:
  - {name: Slot, Box: {At: [300, 0], Size: 120}, Image: {}, FlatBody: {}, UIDroppable: {}}
  - {name: Card, Box: {At: [-300, 0], Size: 100}, Image: {}, UIDraggable: {}}
)");
        card = GetWorld().Find<UIDraggable>();
        slot = GetWorld().Find<UIDroppable>();
        // Card and slot report into the same counter, so a `clicks` of 0 rules out both.
        card->onClick.Add(Action(nullptr, [this] { ++clicks; }));
        slot->onDown.Add(Action(nullptr, [this] { ++clicks; }));
        RunFrames();
    }

    Vec2 CardAt() { return Vec2(card->GetTransform().Position()); }

    Ref<UIDraggable> card;
    Ref<UIDroppable> slot;
    int clicks = 0;
};

}

TEST_F(DragTest, ACardFollowsTheFingerAtItsDistanceAndTheSlotNoticesIt) {
    const Vec2 start = CardAt();
    Input().FingerDown(1, start + Vec2(10, 0));
    RunFrames();
    card->myColl->SetEnabled(true);
    // The finger keeps the 10 units it had from the card's centre at the press, so the card should
    // land exactly on the slot.
    const Vec2 over = Vec2(slot->GetTransform().Position()) + Vec2(10, 0);
    Input().FingerMove(1, over);
    RunFrames(2);
    EXPECT_THAT(CardAt(), IsNear(over - Vec2(10, 0), 1e-3f));
    EXPECT_EQ(slot->curDragable, card);

    Input().FingerUp(1, over);
    RunFrames(2);
    EXPECT_FALSE(card->IsDragged());
    // This press lands 200 above the card, outside its box of 100, so it must not start another
    // drag.
    Input().FingerDown(1, over + Vec2(0, 200));
    Input().FingerMove(1, over + Vec2(0, 300));
    RunFrames(2);
    EXPECT_THAT(CardAt(), IsNear(over - Vec2(10, 0), 1e-3f)) << "a lifted finger drags no more";

    card->myColl->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(slot->curDragable, nullptr) << "a disabled collider is not seen";
}

TEST_F(DragTest, LiftingTheFingerEndsADragEvenWhenTheCardWasDisabledMeanwhile) {
    Input().FingerDown(1, CardAt());
    RunFrames();
    card->SetInteractable(false);
    Input().FingerUp(1, CardAt());
    RunFrames();
    EXPECT_FALSE(card->IsDragged());

    // The counter is static and may carry clicks from before, hence the comparison with an earlier
    // reading.
    const int before = UIDraggable::S_Clicks;
    Tap(card->GetOwner());
    EXPECT_EQ(UIDraggable::S_Clicks, before) << "a disabled card takes no clicks";
    Tap(slot->GetOwner());
    EXPECT_EQ(clicks, 0);
}

TEST_F(DragTest, ASlotTakesACardInAsItsLastChild) {
    slot->TakeIn(&card->GetTransform());
    RunSeconds(0.5);
    EXPECT_EQ(card->GetOwner().Parent(), &slot->GetOwner());
    EXPECT_THAT(CardAt(), IsNear(Vec2(slot->GetTransform().Position()), 1e-3f));
    EXPECT_THAT(logLines, testing::Contains("transition complete"));
}
