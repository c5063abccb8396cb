#include "engine/ui/Box.h"
#include "engine/ui/Interface.h"
#include "engine/ui/text/Label.h"
#include "flow/buttons/UIButton.h"
#include "flow/info/InfoScreenManager.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

struct Look {
    glm::ivec2 screen;
    std::string language;
};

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

class TemplatesTest : public WorldTest, public testing::WithParamInterface<Look> {
protected:
    void Configure(Environment& environment) override {
        environment.screenSize = GetParam().screen;
        environment.language = GetParam().language;
    }

    /// Every label of the active branches fits its box, and every box of them is wholly on the screen.
    void ExpectNothingClipped(const std::string& what) {
        GetWorld().Get<Interface>().LayOut();
        const Rect screen{Vec2(0), Vec2(GetParam().screen)};
        GetWorld().Visit(Search::ActiveOnly, [&](SceneObject& object) {
            if (const Ref<Label> label = object.Find<Label>(); label && !label->Text().empty()) {
                EXPECT_TRUE(label->FittingShrink()) << what << ": " << object.Path() << " overflows";
                const Rect box = Box::Around(object)->ScreenRect();
                EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.Max() - Vec2(0.5f)))
                    << what << ": " << object.Path() << " leaves the screen";
            }
            return true;
        });
    }
};

}

TEST_P(TemplatesTest, NothingIsClippedAndEveryTargetSuitsAThumb) {
    Build(Gallery);
    RunFrames(3);
    ExpectNothingClipped("screen");

    // Touch targets are measured on a screen 720 high; a narrower one shows the same layout smaller.
    if (GetParam().screen.x >= 1280)
        for (const Ref<Taldorin::UI::UIButton>& button : GetWorld().FindAll<Taldorin::UI::UIButton>()) {
            const Vec2 size = Box::Around(button->GetOwner())->ScreenRect().size;
            EXPECT_GE(std::min(size.x, size.y), 56) << button->GetOwner().Path();
        }

    for (SceneObject* window : GetWorld().FindByName("MessageWindows")->Children()) {
        window->SetActive(true);
        window->FindChild("Panel/Body/Message")->Find<Label>()->SetTerm("UI/RateText");
        ExpectNothingClipped(window->Name());
        window->SetActive(false);
    }

    RunSeconds(0.6);
    GetWorld().FindByName("InfoScreens")->Find<Taldorin::InfoScreens::Impl::InfoScreenManager>()->Show();
    ASSERT_TRUE(GetWorld().FindByName("Screens/Tutorial/Frame"));
    ExpectNothingClipped("help");
}

INSTANTIATE_TEST_SUITE_P(Screens, TemplatesTest,
                         testing::Values(Look{{1280, 720}, "en"}, Look{{1600, 720}, "en"}, Look{{960, 720}, "en"},
                                         Look{{1280, 720}, "zh"}, Look{{1600, 720}, "zh"}, Look{{960, 720}, "zh"}),
                         [](const auto& info) {
                             return fmt::format("{}x{}_{}", info.param.screen.x, info.param.screen.y,
                                                info.param.language);
                         });
