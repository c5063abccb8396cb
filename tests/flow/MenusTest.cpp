/*
 * Opens, stacks and closes menus through a MenuManager built from a text layout, and follows its
 * history, the game's time scale and the change callbacks. Menus come and go by button, Escape
 * key, direct call or message box. Opening a menu puts it on the history, and closing it returns
 * to the one before along with that one's time scale. Further tests cover effects that delay a
 * menu change and effects that drive a shader value.
 */
#include "UiTest.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "flow/buttons/UIButton.h"
#include "flow/menus/MenuEffectBlur.h"
#include "flow/menus/MenuEffectVignetting.h"
#include "flow/menus/MenuManager.h"
#include "flow/menus/MessageMenu.h"

using namespace engine;
using namespace Taldorin::UI;

namespace {

/// Three menus and a yes-or-no window; "Pause" stops time, and "Home" is where the menus start.
const std::string Menus = R"(
- name: Canvas
  Canvas: {}
  children:
    - {name: Home, Box: {Anchor: Fill}, children: [{name: ToPause, Box: {Size: 100}, Image: {}, UIButton: {}, MenuButton: {MenuId: Pause, CloseParentMenu: false}}]}
    - {name: Pause, Box: {Anchor: Fill}, active: false}
    - {name: Shop, Box: {Anchor: Fill}, active: false}
    - name: Ask
      Box: {Anchor: Fill}
      active: false
      MessageMenu: {MessageType: YesNo, Text: Message, ConfirmButton: [Yes], CancelButton: [No]}
      children:
        - {name: Message, Label: {}}
        - {name: Yes, Box: {At: [-100, 0], Size: 80}, Image: {}, UIButton: {}}
        - {name: No, Box: {At: [100, 0], Size: 80}, Image: {}, UIButton: {}}
- name: Menus
  MenuManager:
    StartupMenu: $startup
    Menus:
      - {Id: Home, Name: Home, MenuRect: Home}
      - {Id: Pause, Name: Paused, TimeScale: 0, MenuRect: Pause}
      - {Id: Shop, Name: Shop, MenuRect: Shop}
      - {Id: Ask, MenuRect: Ask}
)";

class MenusTest : public UiTest {
protected:
    // An empty name is written as '' to stay a valid entry. The callback is added after the build
    // but before the first frame, so the startup menu is the first change recorded.
    MenuManager& Make(const std::string& startup = "Home") {
        Build(WithStartup(startup.empty() ? "''" : startup));
        MenuManager& manager = *GetWorld().Find<MenuManager>();
        manager.OnMenuChanged.Add(Callback<void(MenuInfo*)>(
            nullptr, [this](MenuInfo* menu) { changes.push_back(menu ? menu->Id : "none"); }));
        RunFrames();
        return manager;
    }

    // Replaces the eight characters of "$startup" in a copy, leaving the shared layout as it is
    // for other tests.
    static std::string WithStartup(const std::string& startup) {
        std::string text = Menus;
        return text.replace(text.find("$startup"), 8, startup);
    }

    SceneObject& Object(std::string_view name) { return *GetWorld().FindByName(name); }
    // An object that is not found counts as not shown.
    bool Shown(std::string_view name) {
        const Ref<SceneObject> found = GetWorld().FindByName(name);
        return found && found->IsActive();
    }
    float TimeScale() { return GetWorld().GetClock().Scale(); }

    std::vector<std::string> changes;
};

}

TEST_F(MenusTest, MenusOpenOverEachOtherAndEscapeClosesThemDownToTheStartupMenu) {
    MenuManager& manager = Make();
    EXPECT_EQ(manager.CurrentMenuName(), "Home");

    Tap(Object("ToPause"));
    EXPECT_EQ(manager.CurrentMenuName(), "Paused");
    EXPECT_TRUE(Shown("Home")) << "the parent stays open under a menu that does not close it";
    EXPECT_EQ(TimeScale(), 0);
    // Opening the menu that is already current returns it and adds nothing, as the history count
    // and the list of changes further down confirm.
    EXPECT_EQ(manager.OpenMenu("Pause", true, true), manager.currentMenu());

    // The first flag closes the parent, so Pause disappears from view but keeps its place in the
    // history: Home, Pause, Shop. Shop sets no TimeScale, so time runs again.
    manager.OpenMenu("Shop", true, true);
    EXPECT_FALSE(Shown("Pause"));
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(manager.HistoryCount(), 3);

    // Going back to Pause brings back both its box and its stopped time.
    PressKey(Key::Escape);
    EXPECT_EQ(manager.CurrentMenuName(), "Paused");
    EXPECT_TRUE(Shown("Pause"));
    EXPECT_FALSE(Shown("Shop"));
    EXPECT_EQ(TimeScale(), 0);

    // The first press returns to Home. The second finds only the startup menu and must do nothing,
    // which is why "Home" ends the list of changes just once.
    PressKey(Key::Escape);
    PressKey(Key::Escape);
    EXPECT_EQ(manager.CurrentMenuName(), "Home") << "the startup menu stays";
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_THAT(changes, testing::ElementsAre("Home", "Pause", "Shop", "Pause", "Home"));

    // Unlike Escape, this call closes the startup menu as well; the callback then gets a null
    // menu, recorded as "none".
    manager.CloseCurrentMenu(true);
    EXPECT_EQ(manager.currentMenu(), nullptr);
    EXPECT_FALSE(Shown("Home"));
    EXPECT_EQ(changes.back(), "none");
}

TEST_F(MenusTest, WithoutAStartupMenuClosingTheLastMenuGivesTheTimeBack) {
    // Set before the manager exists and different from 1, so the test can tell restoring the
    // earlier scale from resetting it.
    GetWorld().GetClock().SetScale(0.5f);
    MenuManager& manager = Make("");
    EXPECT_EQ(manager.currentMenu(), nullptr);

    manager.OpenMenu("Pause", false, true);
    EXPECT_EQ(TimeScale(), 0);
    manager.CloseCurrentMenu(false);
    EXPECT_EQ(manager.currentMenu(), nullptr);
    EXPECT_EQ(TimeScale(), 0.5f);
    EXPECT_FALSE(Shown("Pause"));

    // Closing by id has to restore the scale just as closing the current menu does.
    manager.OpenMenu("Pause", false, true);
    manager.CloseMenu("Pause");
    EXPECT_EQ(TimeScale(), 0.5f);
}

TEST_F(MenusTest, AMenuAskedForInAnotherSceneOpensOverThatScenesStartupMenu) {
    // Asked for while no manager exists yet; the request has to last until the scene's own manager
    // starts.
    MenuManager::OpenMenuInScene("Shop", "GUI");
    AddContent("scenes/GUI.yaml", WithStartup("Home"));
    LoadScene("GUI");
    RunFrames();

    MenuManager& manager = *MenuManager::Instance();
    EXPECT_EQ(manager.CurrentMenuName(), "Shop");
    // Home opens underneath first, so closing Shop has a menu to return to.
    EXPECT_TRUE(Shown("Home"));
    manager.CloseCurrentMenu(false);
    EXPECT_EQ(manager.CurrentMenuName(), "Home");
}

TEST_F(MenusTest, AMessageBoxRunsOnlyItsOwnActionOnceAndReturnsToTheMenuBefore) {
    MenuManager& manager = Make();
    // The layout's one message window is of type YesNo, so an Error message finds no window and
    // gets null.
    EXPECT_EQ(manager.MessageBox("Nothing", MessageType::Error), nullptr);

    std::vector<std::string> ran;
    // The text is captured by value because the action outlives this call; the list is captured by
    // reference so that all actions write to the same one.
    const auto note = [&ran](std::string what) { return Action(nullptr, [&ran, what] { ran.push_back(what); }); };
    manager.MessageBox("First?", MessageType::YesNo, note("first yes"), note("first no"));
    // Replaces the first question while it is still open. Its actions must be dropped, so the tap
    // on Yes runs "second yes" alone.
    MessageMenu* window = manager.MessageBox("Second?", "Asking", MessageType::YesNo, note("second yes"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Message(), "Second?");
    EXPECT_EQ(manager.currentMenu()->Id, "Ask");

    Tap(Object("Yes"));
    EXPECT_THAT(ran, testing::ElementsAre("second yes"));
    EXPECT_FALSE(Shown("Ask"));
    EXPECT_EQ(manager.CurrentMenuName(), "Home");

    manager.MessageBox("Third?", MessageType::YesNo, note("third yes"), note("third no"));
    PressKey(Key::Escape);
    EXPECT_FALSE(Shown("Ask"));
    Tap(Object("ToPause"));
    // Opened by id, without a message, so the window has no new actions. Had Escape left the third
    // question's behind, No would now run "third no".
    manager.OpenMenu("Ask", false, true);
    Tap(Object("No"));
    EXPECT_THAT(ran, testing::ElementsAre("second yes")) << "closing a window forgets its actions";
}

TEST_F(MenusTest, AMenuWaitsForItsSlideAndHoldsBackTheNextChangeOnRealTime) {
    MenuManager& manager = Make();
    // The effects are built after the manager and find their menus by MenuId.
    Build(R"(
- {name: Slide, MenuEffectLocation: {MenuId: Shop, OpenEffect: {Duration: 0.5, WaitToFinish: true, Coordinate: [0, 0, 0]},
   CloseEffect: {Duration: 0.5, Coordinate: [0, -800, 0]}}}
- {name: Still, MenuEffectLocation: {MenuId: Pause, OpenEffect: {enable: false, WaitToFinish: true}}}
)");
    // Game time is stopped beforehand because the slide is to run on real time.
    GetWorld().GetClock().SetScale(0);
    MenuInfo& shop = *manager.GetMenuInfo("Shop");
    std::vector<std::string> ended;
    shop.OnEffectFinish.Add(Callback<void(MenuInfo*)>(nullptr, [&](MenuInfo* menu) { ended.push_back(menu->Id); }));

    manager.OpenMenu("Shop", true, true);
    EXPECT_TRUE(shop.IsPlayingEffect());
    // Ask must wait for the slide of 0.5 seconds to end before it appears, yet it is current right
    // away. Its entry in the layout has no Name, hence the empty string below.
    manager.OpenMenu("Ask", false, true);
    EXPECT_FALSE(Shown("Ask")) << "parked while the slide plays";
    EXPECT_EQ(manager.CurrentMenuName(), "") << "the history changes at once";

    // Just longer than the slide, so the parked Ask gets its turn and the slide rests at its
    // target of zero.
    RunSeconds(0.6);
    EXPECT_FALSE(shop.IsPlayingEffect());
    EXPECT_THAT(ended, testing::ElementsAre("Shop"));
    EXPECT_TRUE(Shown("Ask"));
    EXPECT_THAT(GetWorld().FindByName("Slide")->GetTransform().LocalPosition(), IsNear(Vec3(0), 1e-3f));

    // An effect that is switched off plays nothing, and the menu does not wait for it.
    MenuInfo& pause = *manager.GetMenuInfo("Pause");
    manager.OpenMenu("Pause", false, true);
    EXPECT_FALSE(pause.IsPlayingEffect());
    // Goes through at once, since the disabled effect holds nothing back despite its WaitToFinish.
    // The false flag leaves Pause open underneath.
    manager.OpenMenu("Home", false, true);
    EXPECT_EQ(manager.CurrentMenuName(), "Home");
    EXPECT_TRUE(Shown("Pause"));
}

TEST_F(MenusTest, ScreenEffectsTurnTheirIntensityIntoTheShadersStrength) {
    Build("{Canvas: {}, children: [{name: Blur, MenuEffectBlur: {intensity: 2, Color: '#ff000000'}}, "
          "{name: Edges, MenuEffectVignetting: {}}]}");
    auto& blur = *GetWorld().Find<MenuEffectBlur>();
    const Material* blurred = blur.CurrentMaterial();
    // The material starts out white and at strength 0, although the layout gives another Color and
    // an intensity of 2.
    EXPECT_EQ(blurred->GetColor("_Color"), Colors::White);
    EXPECT_EQ(blurred->GetFloat("_Intensity"), 0);
    // The alpha scales the configured intensity: 0.5 * 2 = 1.
    blur.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(blur.CurrentMaterial()->GetFloat("_Intensity"), 1);

    auto& edges = *GetWorld().Find<MenuEffectVignetting>();
    // The curve is far from straight: half the intensity gives only 7, while the full one gives
    // 999.
    for (const auto& [intensity, strength] : {std::pair(0.0f, 0.0f), std::pair(0.5f, 7.0f), std::pair(1.0f, 999.0f)}) {
        edges.SetIntensity(intensity);
        EXPECT_NEAR(edges.CurrentMaterial()->GetFloat("_Intensity"), strength, 0.05f) << intensity;
    }
}
