/*
 * Lays out a gallery of interface templates, filled with long texts, once for each look that
 * LayoutTest::Looks() supplies, and checks that nothing is clipped and that the buttons suit a
 * thumb. The YAML text in Gallery is the whole fixture: it is built into the world, given a few
 * frames, and then measured. Further states are brought up one after another in that same world,
 * first the message windows and then the help pages, so each step has to leave the screen as the
 * next one expects it.
 */
#include "engine/ui/Box.h"
#include "engine/ui/Interface.h"
#include "engine/ui/text/Label.h"
#include "flow/buttons/UIButton.h"
#include "flow/info/InfoScreenManager.h"
#include "support/LayoutTest.h"

using namespace engine;

namespace {

/// The interface templates, each as a screen would place it, with the longest words they are given.
const char* Gallery = R"(
- {name: InfoScreens, from: UI/InfoScreens}
- name: Canvas
  Canvas: {}
  Box: {Anchor: Fill}
  children:
    - name: Panel
      from: UI/Panel
      with: {title: UI/RateTitle, width: 620, height: 600}
      Box: {Anchor: Left, At: [20, 0], Align: Left}
      children:
        - name: Tabs
          Box: {Anchor: [0, 1, 1, 1], At: [0, -96], Size: [-64, 64], Align: Top}
          Row: {Spacing: 8}
          children:
            - {name: Tab1, from: UI/Tab, with: {term: UI/Purchase, width: 180}}
            - {name: Tab2, from: UI/Tab, with: {term: UI/Continue, width: 180}}
            - {name: Tab3, from: UI/Tab, with: {term: UI/Warning, width: 180}}
        - {name: Toggle, from: UI/Toggle, with: {term: UI/Continue}, Box: {Anchor: TopLeft, At: [32, -190], Align: TopLeft}}
        - {name: Slider, from: UI/Slider, Box: {Anchor: TopLeft, At: [32, -270], Align: TopLeft}}
        - name: Buttons
          Box: {Anchor: [0, 0, 1, 0], At: [0, 30], Size: [-64, 80], Align: Bottom}
          Row: {Spacing: 16, Align: Center}
          children:
            - {name: Back, from: UI/Button, with: {term: UI/Later, width: 170}}
            - {name: Go, from: UI/PrimaryButton, with: {term: UI/RateNow, width: 170}}
            - {name: Help, from: UI/InfoButton}
    - name: Cards
      Box: {Anchor: Right, At: [-20, 0], Size: [580, 380], Align: Right}
      Row: {Spacing: 16, Align: Center}
      children:
        - {name: Card, from: UI/Card, with: {title: UI/Purchase, text: UI/RateText, price: "99,999", width: 270}}
        - {name: Close, from: UI/IconButton}
    - {name: Note, from: UI/HelpOverlay, with: {text: UI/RateText, at: [300, 250]}}
- name: Screens
  Canvas: {SortOrder: 5}
  Box: {Anchor: Fill}
  children:
    - {name: Shop, from: UI/Screen, with: {id: Shop, title: UI/RateTitle}}
    - name: Tutorial
      from: UI/HelpPages
      InfoOverlayMultipleScreens: {Screens: [Pages/One]}
      override:
        Pages: {children: [{name: One, InfoScreen: {}, Box: {Anchor: Fill}, Label: {Term: UI/RateText, Wrap: true}}]}
- name: Windows
  Canvas: {SortOrder: 10}
  Box: {Anchor: Fill}
  children: [{name: MessageWindows, from: UI/MessageWindows}]
- {name: DialogueBox, from: UI/DialogueBox}
)";

using TemplatesTest = LayoutTest;

}

// The thumb check runs once, while the message windows and the help pages have not been brought up
// yet; those two get the clipping check alone.
TEST_P(TemplatesTest, NothingIsClippedAndEveryTargetSuitsAThumb) {
    Build(Gallery);
    RunFrames(3);
    ExpectNothingClipped("screen");

    ExpectThumbSizedButtons("screen");

    // Each window is hidden again before the next one is shown, so a clipped text is reported
    // under the name of the window it belongs to.
    for (SceneObject* window : GetWorld().FindByName("MessageWindows")->Children()) {
        window->SetActive(true);
        // The message is looked up by path and used unchecked, so each child of MessageWindows
        // needs a Label at Panel/Body/Message.
        window->FindChild("Panel/Body/Message")->Find<Label>()->SetTerm("UI/RateText");
        ExpectNothingClipped(window->Name());
        window->SetActive(false);
    }

    RunSeconds(0.6);
    GetWorld().FindByName("InfoScreens")->Find<Taldorin::InfoScreens::Impl::InfoScreenManager>()->Show();
    // The last check would say nothing about the help pages if their frame were missing, hence an
    // assertion that ends the test.
    ASSERT_TRUE(GetWorld().FindByName("Screens/Tutorial/Frame"));
    ExpectNothingClipped("help");
}

// The test body above runs only through this line, once for each look, and NameOf supplies the
// ending of each test's name, which must be unique.
INSTANTIATE_TEST_SUITE_P(Screens, TemplatesTest, LayoutTest::Looks(), LayoutTest::NameOf);
