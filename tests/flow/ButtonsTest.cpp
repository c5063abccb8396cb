/*
 * Drives buttons through taps, direct pointer calls and state changes, then reads what their
 * behaviours did to colours, scale, object activity and the log. Each scene is a small canvas
 * written in YAML, in which the button lists its behaviours by reference. Tints and scales move
 * over time, so the tests let some time run before they read a result, whereas selection events
 * are read at once.
 */
#include "UiTest.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/Label.h"
#include "flow/buttons/ActivateObjects.h"
#include "flow/buttons/LocalScale.h"
#include "flow/buttons/UIButton.h"

using namespace engine;
using namespace Taldorin::UI;

namespace {

class ButtonsTest : public UiTest {
protected:
    // The three texts are spliced into one YAML object. `behaviours` and `others` stand before
    // further entries and must end with a comma when not empty; `fields` comes last and needs
    // none. The button is then looked up by type, which relies on it being the only one in the
    // world.
    UIButton& MakeButton(const std::string& fields, const std::string& behaviours = "",
                         const std::string& others = "") {
        Build("{name: Canvas, Canvas: {}, children: [" + others +
              "{name: Button, Box: {Size: [200, 100]}, Image: {}, "
              "children: [{name: Label, Label: {Text: GO}}], " +
              behaviours + " UIButton: {Text: Label, Rect: ., " + fields + "}}]}");
        UIButton& button = *GetWorld().Find<UIButton>();
        button.onClick.Add(Action(nullptr, [this] { ++clicks; }));
        return button;
    }

    // Counts raised clicks, which a disabled button's tap must leave alone even though it flips
    // the selection.
    int clicks = 0;
};

}

TEST_F(ButtonsTest, ADisabledToggleStillFlipsAndDressesButRaisesNoClick) {
    UIButton& button = MakeButton("Toggle: true, Interactable: false, buttonBehaviours: [.:ColorTint]",
                                  "ColorTint: {disabledColor: '#808080'},");
    const Graphic& face = *button.Graphic();
    RunSeconds(0.5);
    EXPECT_EQ(face.GetColor(), Color::Parse("#808080"));

    Tap(button.GetOwner());
    EXPECT_TRUE(button.Selected());
    EXPECT_EQ(clicks, 0);

    button.SetInteractable(true);
    RunSeconds(0.5);
    // The two greys are close but not the same: #808080 is 128/255, about 0.502, while the
    // selected colour is 0.5. The enabled button has thus left its disabled colour.
    EXPECT_EQ(face.GetColor(), (Color{0.5f, 0.5f, 0.5f, 1})) << "a selected button rests in its selected colour";
    Tap(button.GetOwner());
    EXPECT_FALSE(button.Selected());
    EXPECT_EQ(clicks, 1);
    RunSeconds(0.5);
    EXPECT_EQ(face.GetColor(), Colors::White);
}

TEST_F(ButtonsTest, TheLabelTintGoesBackToNormalOnLiftButToSelectedOnLeaving) {
    UIButton& button = MakeButton("Selected: true, buttonBehaviours: [.:TextColorTint]",
                                  "TextColorTint: {SelectedColor: amber, pressedColor: black},");
    const Label& label = *button.Text();
    button.OnPointerDown({});
    RunSeconds(0.5);
    EXPECT_EQ(label.GetColor(), Colors::Black);
    // The button stays selected throughout, yet lifting shows the normal colour. It takes the
    // pointer's leaving to bring the selected one back.
    button.OnPointerUp({});
    RunSeconds(0.5);
    EXPECT_EQ(label.GetColor(), Colors::White) << "lifted: normal";
    button.OnPointerExit({});
    RunSeconds(0.5);
    EXPECT_EQ(label.GetColor(), Color::Parse("#f2a82b"));
}

TEST_F(ButtonsTest, APressShrinksTheShortSideMostAndASizelessButtonEvenly) {
    struct Case {
        Vec2 size;
        float percentage;
        Vec3 pressed;
    };
    // Both sides lose the same length: at 0.95 the short side of 100 loses 5, and 5 of 200 gives
    // 0.975 for the long one. A square shrinks in height alone. With a side of zero there is no
    // ratio to work from, so both axes take the percentage, and a percentage of 1 gives 0.9 on all
    // three axes.
    for (const Case& each : {Case{{200, 100}, 0.95f, {0.975f, 0.95f, 1}}, Case{{100, 200}, 0.95f, {0.95f, 0.975f, 1}},
                             Case{{100, 100}, 0.95f, {1, 0.95f, 1}}, Case{{0, 100}, 0.9f, {0.9f, 0.9f, 1}},
                             Case{{200, 100}, 1, {0.9f, 0.9f, 0.9f}}}) {
        LocalScale& scale = Build<LocalScale>(
            fmt::format("{{Canvas: {{}}, children: [{{Box: {{Size: [{}, {}]}}, LocalScale: {{scaleByPercentage: {}}}, "
                        "UIButton: {{Rect: ., buttonBehaviours: [.]}}}}]}}",
                        each.size.x, each.size.y, each.percentage));
        scale.SetDown();
        RunSeconds(0.2);
        EXPECT_THAT(scale.GetTransform().LocalScale(), IsNear(each.pressed, 1e-5f))
            << each.size.x << "x" << each.size.y;
    }
}

TEST_F(ButtonsTest, StateEventsPassOnTheChangesTheyAreSetFor) {
    // Each info shows what it raised last by the activity of an object of its own.
    MakeButton(
        "buttonBehaviours: [.:ActivateObjects]", R"(ActivateObjects: {Selected: [
        {Event: {on: ../Seen/Both, call: SetActive}},
        {IgnoreEvent: OnlyTrue, Event: {on: ../Seen/OnTrue, call: SetActive}},
        {IgnoreEvent: OnlyFalse, Event: {on: ../Seen/OnFalse, call: SetActive}},
        {Invert: true, Event: {on: ../Seen/Inverted, call: SetActive}}]},)",
        "{name: Seen, children: [{name: Both}, {name: OnTrue, active: false}, {name: OnFalse}, {name: Inverted}]},");
    UIButton& button = *GetWorld().Find<UIButton>();
    // One digit per object, in the order Both, OnTrue, OnFalse, Inverted, with 1 for active.
    const auto shown = [this] {
        std::string result;
        for (const char* name : {"Seen/Both", "Seen/OnTrue", "Seen/OnFalse", "Seen/Inverted"})
            result += GetWorld().FindByName("Canvas")->FindChild(name)->IsActiveSelf() ? '1' : '0';
        return result;
    };
    // No frame runs before the check, so the events must be raised within the call itself.
    button.SetSelected(true);
    EXPECT_EQ(shown(), "1100") << "OnlyFalse raised false when the button woke unselected";
    button.SetSelected(false);
    // Both follows the change and goes off, OnTrue keeps its earlier 1, OnFalse is set to false
    // again, and Inverted turns the false into true.
    EXPECT_EQ(shown(), "0101") << "OnlyTrue ignores the change to false, OnlyFalse raises false";
}

TEST_F(ButtonsTest, PublisherHooksGoByTheRectsNameOncePerReaction) {
    struct Case {
        std::string name;
        std::string extra;
        std::string note;
        long expected;
    };
    // Three behaviours react to one click, so a matching name logs its note three times. The name
    // RepairBtn counts only together with a MenuButton on the same object.
    for (const Case& each : {Case{"Pauze", "", "暂停", 3}, Case{"RepairBtn", "", "修复", 0},
                             Case{"RepairBtn", "MenuButton: {},", "修复", 3}}) {
        // Lines from the previous case would otherwise be counted again.
        logLines.clear();
        Build("{Canvas: {}, children: [{name: " + each.name + ", Box: {Size: 100}, Image: {}, " + each.extra +
              " ColorTint: {}, LocalScale: {}, TextColorTint: {}, UIButton: {Rect: ., buttonBehaviours: [.:ColorTint, "
              ".:LocalScale, .:TextColorTint]}}]}");
        UIButton& button = *GetWorld().FindByName(each.name)->Find<UIButton>();
        button.OnPointerClick({});
        EXPECT_EQ(std::ranges::count(logLines, each.note), each.expected) << each.name << each.extra;
        // Two cases use the same name, so the old button must be gone before the next lookup by
        // name. The frames let the destruction take effect.
        button.GetOwner().Destroy();
        RunFrames();
    }
}
