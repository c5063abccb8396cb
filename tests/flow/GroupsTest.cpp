/*
 * Builds button groups, a paged menu, a slider and on-screen buttons from text layouts, then
 * drives them by taps, finger moves or direct calls. The group tests share one layout whose group
 * type and extra fields are chosen by the test. Results are read from the selected index, the
 * buttons' marks, page visibility and the recorded callbacks.
 */
#include "UiTest.h"
#include "engine/ui/text/Label.h"
#include "flow/groups/UISlider.h"
#include "flow/groups/UISwitchMenu.h"

using namespace engine;
using namespace Taldorin::UI;

namespace {

class GroupsTest : public UiTest {
protected:
    /// Three choices in a row, with previous and next buttons; `fields` go to the group.
    UIToggleGroup& MakeGroup(const std::string& fields, const std::string& type = "UIToggleGroup") {
        // `type` becomes the component's key and `fields` the end of its braces, so `fields` must
        // be valid entries of that mapping, such as "CanLoop: false, SelectedIndex: 2".
        Build(R"(
name: Canvas
Canvas: {}
children:
  - {name: Choice$number, Box: {At: [-300, 0], Size: 80}, Image: {}, UIButton: {}, repeat: {count: 3, step: [150, 0, 0]}}
  - {name: Previous, Box: {At: [0, -200], Size: 80}, Image: {}, UIButton: {}}
  - {name: Next, Box: {At: [200, -200], Size: 80}, Image: {}, UIButton: {}}
  - {name: Page$number, Box: {}, repeat: {count: 4}}
  - {name: Counter, Label: {}}
  - name: Group
    )" + type +
              ": {UIButtons: [Choice1, Choice2, Choice3], PreviousButton: Previous, NextButton: Next, " + fields + "}");
        // The lookup by base type also finds a UISwitchMenu, which lets one helper build both
        // kinds.
        UIToggleGroup& group = *GetWorld().Find<UIToggleGroup>();
        // Hooked up after the build, so `told` holds only selections reported from here on.
        group.OnSelected = {nullptr, [this](int index) { told.push_back(index); }};
        return group;
    }

    // Choices are numbered from 1 while the group's index counts from 0: Choice3 is index 2.
    UIButton& Choice(int number) { return *GetWorld().FindByName(fmt::format("Choice{}", number))->Find<UIButton>(); }
    std::string Marks() {
        std::string marks;
        for (int number = 1; number <= 3; ++number)
            marks += Choice(number).Selected() ? '1' : '0';
        return marks;
    }

    std::vector<int> told;
};

}

TEST_F(GroupsTest, TappingAChoiceSelectsAndMarksItAndTellsOnce) {
    UIToggleGroup& group = MakeGroup("AllowSwitchOff: true");
    EXPECT_EQ(Marks(), "100");

    // A second registration on purpose: were the handlers added twice, the tap below would be told
    // as 2, 2, or would select and at once deselect.
    group.RegisterButtons();
    Tap(Choice(3).GetOwner());
    EXPECT_EQ(group.SelectedIndex(), 2);
    EXPECT_EQ(Marks(), "001");
    EXPECT_THAT(told, testing::ElementsAre(2)) << "wiring twice does not tell twice";

    // With AllowSwitchOff a tap on the selected choice clears the index to -1. SelectedButton
    // still points to that choice, and the callback gets the choice's index 2 again, not -1.
    Tap(Choice(3).GetOwner());
    EXPECT_EQ(group.SelectedIndex(), -1);
    EXPECT_EQ(Marks(), "000");
    EXPECT_EQ(group.SelectedButton, &Choice(3));
    EXPECT_THAT(told, testing::ElementsAre(2, 2));

    // From no selection, -1, a step forward lands on index 0.
    Tap(*GetWorld().FindByName("Next"));
    EXPECT_EQ(group.SelectedIndex(), 0);
    EXPECT_THAT(told, testing::ElementsAre(2, 2)) << "stepping tells nobody";
}

TEST_F(GroupsTest, NextAndPreviousLoopOrStopAtTheEnds) {
    UIToggleGroup& looping = MakeGroup("SelectedIndex: 2");
    looping.Next();
    EXPECT_EQ(looping.SelectedIndex(), 0);
    looping.Previous();
    EXPECT_EQ(looping.SelectedIndex(), 2);
}

TEST_F(GroupsTest, AGroupThatStopsDisablesTheButtonThatCannotGoOn) {
    UIToggleGroup& group = MakeGroup("CanLoop: false, SelectedIndex: 2");
    UIButton& next = *group.NextButton;
    UIButton& previous = *group.PreviousButton;
    EXPECT_FALSE(next.Interactable());
    EXPECT_TRUE(previous.Interactable());
    // A tap on the disabled button must not get past the last choice.
    Tap(next.GetOwner());
    EXPECT_EQ(group.SelectedIndex(), 2);

    group.SetSelection(0);
    EXPECT_TRUE(next.Interactable());
    EXPECT_FALSE(previous.Interactable());
}

TEST_F(GroupsTest, ASwitchMenuShowsOnlyItsPageAndNumbersIt) {
    // The cast holds because the type passed below is UISwitchMenu. There are four pages but three
    // choice buttons, so the MaxSelection of 4 comes from the pages.
    auto& menu = static_cast<UISwitchMenu&>(
        MakeGroup("Menus: [Page1, Page2, Page3, Page4], PageExpressions: [{PageExpression: '{Current}/{Total} "
                  "{CurrentName}', PageText: Counter}]",
                  "UISwitchMenu"));
    const auto pages = [this] {
        std::string shown;
        // Pages are reached through their parent, since the hidden ones have to be found too.
        for (int number = 1; number <= 4; ++number)
            shown += GetWorld().FindByName("Canvas")->FindChild(fmt::format("Page{}", number))->IsActive() ? '1' : '0';
        return shown;
    };
    EXPECT_EQ(menu.MaxSelection(), 4);
    menu.Next();
    menu.Next();
    menu.Next();
    EXPECT_EQ(pages(), "0001");
    EXPECT_EQ(GetWorld().FindByName("Counter")->Find<Label>()->Text(), "4/4 Page4");

    // Index -1 stands for no page, so all four are hidden.
    menu.SetSelection(-1);
    EXPECT_EQ(pages(), "0000");
}

TEST_F(GroupsTest, ASliderSettlesOnAWholeNumberWhenLetGo) {
    Build("{Canvas: {}, children: [{name: Bar, Box: {Size: [1000, 60]}, Image: {}, UISlider: {Min: 0, Max: 10}}]}");
    UISlider& slider = *GetWorld().Find<UISlider>();
    std::vector<float> changes;
    slider.OnChanged.Add(Callback<void(float)>(nullptr, [&](float value) { changes.push_back(value); }));

    // The first pass goes from 3.4 to 3. The second covers the tie: 2.5 settles on 2, not on 3.
    for (const auto& [to, settles] : {std::pair(3.4f, 3.0f), std::pair(2.5f, 2.0f)}) {
        const Rect bar = Box::Around(slider.GetOwner())->ScreenRect();
        // Turns a slider value into a screen point by its share of the bar's width: 2.5 of 10 is a
        // quarter of the way from the left edge.
        const auto at = [&](float value) { return Vec2(bar.min.x + bar.size.x * value / 10, bar.Center().y); };
        Input().FingerDown(1, at(5));
        RunFrames();
        Input().FingerMove(1, at(to));
        RunFrames();
        EXPECT_NEAR(slider.Value(), to, 0.01f);
        Input().FingerUp(1, at(to));
        RunFrames();
        EXPECT_EQ(slider.Value(), settles);
    }
    // One report for each release: neither the press at 5 nor the unrounded 3.4 and 2.5 are told.
    EXPECT_THAT(changes, testing::ElementsAre(3.0f, 2.0f));
}

TEST_F(GroupsTest, AnOnScreenButtonHoldsItsVirtualButtonWhileAFingerIsOnIt) {
    Build("{Canvas: {}, children: [{name: Fire, Box: {Size: 120}, Image: {}, CrossPlatformButton: {buttonInput: "
          "FireMain}}, {name: Blank, Box: {At: [300, 0], Size: 120}, Image: {}, CrossPlatformButton: {}}]}");
    const Ref<VirtualButton> fire = Input().FindButton("FireMain");
    ASSERT_TRUE(fire);
    const Vec2 at = CentreOf(*GetWorld().FindByName("Fire"));
    Input().FingerDown(1, at);
    RunFrames();
    EXPECT_TRUE(fire->IsHeld());
    Input().FingerUp(1, at);
    RunFrames();
    EXPECT_FALSE(fire->IsHeld());

    // Blank names no buttonInput, so its press goes out under "NoInput": it counts as a press but
    // does not leave that button held.
    Input().FingerDown(2, CentreOf(*GetWorld().FindByName("Blank")));
    RunFrames();
    EXPECT_TRUE(Input().ButtonWentDown("NoInput")) << "a press is told by name also without an input";
    EXPECT_FALSE(Input().FindButton("NoInput")->IsHeld());
}
