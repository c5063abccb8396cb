/*
 * Exercises scrolling lists that keep only a few slots alive, helpers that scroll a view to its
 * ends or over time, and a helper that stacks coloured rows. The list fixture puts numbered items
 * into slots of 100 in a view of 400, so expected rows follow from simple division. Scroll changes
 * reach the slots only as frames run, so the tests run frames before they read them.
 */
#include "UiTest.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "flow/lists/RowHelper.h"
#include "flow/lists/ScrollRectExtensions.h"
#include "flow/lists/UIScroll.h"

using namespace engine;

namespace {

class ListsTest : public UiTest {
protected:
    /// A view 400 high onto a column of rows of 100, with `items` numbered items.
    UIScroll& MakeList(int items) {
        // Doubled braces are literal ones for the formatter. `items` fills both the list of names
        // and the repeat count, so each listed name has an object.
        Build(fmt::format(R"(
name: Canvas
Canvas: {{}}
children:
  - name: View
    Box: {{Size: [300, 400]}}
    Mask: {{}}
    ScrollView: {{Content: Content, Vertical: true}}
    UIScroll: {{ScrollSlotSize: 100, InitialSlide: false, scrollItemList: [{}]}}
    children:
      - {{name: Content, Box: {{Anchor: Top, Size: [300, 0]}}, Column: {{Stretch: true}}}}
  - {{name: Item$number, Box: {{Size: [300, 100]}}, repeat: {{count: {}}}}}
)",
                          Names(items), items));
        RunFrames();
        return *GetWorld().Find<UIScroll>();
    }

    // For 3 this gives "Item1, Item2, Item3", with no comma in front.
    static std::string Names(int items) {
        std::string names;
        for (int number = 1; number <= items; ++number)
            names += fmt::format("{}Item{}", number > 1 ? ", " : "", number);
        return names;
    }

    /// The numbers of the items in the slots, in order.
    static std::vector<std::string> Shown(const UIScroll& list) {
        // A slot without an item shows up as "-", so padding can be told from a missing slot.
        std::vector<std::string> shown;
        for (const Ref<SceneObject>& slot : list.ActiveElements())
            shown.push_back(slot->Children().empty() ? "-" : slot->Children()[0]->Name());
        return shown;
    }

    ScrollView& View() { return *GetWorld().Find<ScrollView>(); }
};

}

TEST_F(ListsTest, AListKeepsTheVisibleSlotsAndOneMoreAndCatchesUpRowByRow) {
    UIScroll& list = MakeList(20);
    const Ref<SceneObject> first = GetWorld().FindByName("Item1");
    // 400 / 100 makes four visible rows, and one more is kept ready.
    EXPECT_THAT(Shown(list), testing::ElementsAre("Item1", "Item2", "Item3", "Item4", "Item5"));

    // Twenty rows are 2000 high and the view shows 400, which leaves 1600 to scroll. Half of that
    // is 800, or eight rows above, so the list ends up starting at Item9.
    View().SetPosition({0, 0.5f});
    RunFrames();
    EXPECT_LT(list.RowsAbove(), 4) << "a jump moves the slots a row at a time";
    RunFrames(10);
    EXPECT_EQ(list.RowsAbove(), 8);
    EXPECT_THAT(Shown(list), testing::ElementsAre("Item9", "Item10", "Item11", "Item12", "Item13"));
    // The spacer stands in for the eight rows that have no slot, 8 * 100, and so keeps the
    // remaining slots at their true place.
    EXPECT_EQ(GetWorld().FindByName("Spacer")->Find<LayoutItem>()->MinSize().y, 800);
    EXPECT_FALSE(first->IsActive()) << "items out of view are stored away";

    ScrollRectExtensions::ScrollToMax(View());
    RunFrames(20);
    EXPECT_EQ(Shown(list).back(), "Item20");
}

TEST_F(ListsTest, AShortListIsPaddedAndSettles) {
    UIScroll& list = MakeList(2);
    // Two items are filled up to three entries; the third slot stays empty, also after scrolling.
    EXPECT_EQ(list._itemCount(), 3);
    EXPECT_THAT(Shown(list), testing::ElementsAre("Item1", "Item2", "-"));
    View().SetPosition({0, 0});
    RunFrames(3);
    EXPECT_THAT(Shown(list), testing::ElementsAre("Item1", "Item2", "-"));
}

TEST_F(ListsTest, TheFarEndOfAHorizontalViewIsItsRight) {
    Build("{Canvas: {}, children: [{name: View, Box: {Size: 100}, ScrollView: {Content: Content, Horizontal: true}, "
          "children: [{name: Content, Box: {Anchor: Left, Size: [500, 100]}}]}]}");
    ScrollRectExtensions::ScrollToMax(View());
    EXPECT_NEAR(View().Position().x, 1, 1e-4f);
    ScrollRectExtensions::ScrollToMin(View());
    EXPECT_NEAR(View().Position().x, 0, 1e-4f);
}

TEST_F(ListsTest, ATimedScrollEasesToItsEndOnGameTime) {
    UIScroll& list = MakeList(20);
    View().SetPosition({0, 0.3f});
    bool done = false;
    list.StartRoutine(ScrollRectExtensions::ScrollTo(&View(), 1, 0.5f, -1, {nullptr, [&done] { done = true; }}));
    RunSeconds(0.25);
    // Half the time is gone, so the position is halfway from 0.3 to 1: 0.3 + 0.7 * 0.5 = 0.65.
    EXPECT_NEAR(View().Position().y, 0.65f, 0.05f);
    // With the clock at 0 even a full second, twice the scroll's length, must not finish it.
    GetWorld().GetClock().SetScale(0);
    RunSeconds(1);
    EXPECT_FALSE(done);
    GetWorld().GetClock().SetScale(1);
    EXPECT_TRUE(RunUntil([&] { return done; }, 1));
    EXPECT_NEAR(View().Position().y, 1, 1e-4f);
}

TEST_F(ListsTest, RowsStackUnderTheContentInTurnsOfColour) {
    Build(R"(
name: Canvas
Canvas: {}
children:
  - {name: View, Box: {Size: [300, 400]}, ScrollView: {Content: Content, Vertical: true}, children: [{name: Content, Box: {Anchor: Top}}]}
  - {name: Row, active: false, Box: {Anchor: Top, Size: [300, 50]}, RowItem: {BackGround: .}, Image: {}}
)");
    const auto& row = *GetWorld().FindByName("Canvas")->FindChild("Row")->Find<Taldorin::UI::RowItem>();
    const std::vector<Color> colours{Colors::Black, Colors::White};
    auto rows = Taldorin::UI::RowHelper::CreateRows(row, 4, View(), colours, true);
    // Four rows of 50 make the content 200 high.
    EXPECT_EQ(View().Content->OwnSize(), Vec2(0, 200));
    for (int index = 0; index < 4; ++index) {
        // The centre of the first row lies half a row, 25, under the top, and each further one 50
        // lower: index 2 is at -125.
        EXPECT_EQ(Box::Around(rows[index]->GetOwner())->Offset().y, -25 - 50 * index);
        EXPECT_EQ(rows[index]->BackGround->GetColor(), colours[index % 2]);
    }

    // Leaves three rows in the list with the middle one switched off. Asking for index 1 must
    // return that same row, switched on again, and not a new one.
    rows.resize(3);
    rows[1]->GetOwner().SetActive(false);
    EXPECT_EQ(&Taldorin::UI::RowHelper::CreateRowsIfNotExist(row, rows, 1, View(), colours), rows[1].Get());
    EXPECT_TRUE(rows[1]->GetOwner().IsActive());
    // Index 5 is beyond the three rows left, so 3, 4 and 5 are added: six rows, 6 * 50 = 300 high.
    Taldorin::UI::RowHelper::CreateRowsIfNotExist(row, rows, 5, View(), colours);
    EXPECT_EQ(rows.size(), 6u);
    EXPECT_EQ(View().Content->OwnSize(), Vec2(0, 300));
}
