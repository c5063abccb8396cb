#include "UiTest.h"
#include "engine/scene/Scenes.h"
#include "flow/buttons/UIButton.h"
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
    MenuManager& Make(const std::string& startup = "Home") {
        Build(WithStartup(startup.empty() ? "''" : startup));
        MenuManager& manager = *GetWorld().Find<MenuManager>();
        manager.OnMenuChanged.Add(Callback<void(MenuInfo*)>(
            nullptr, [this](MenuInfo* menu) { changes.push_back(menu ? menu->Id : "none"); }));
        RunFrames();
        return manager;
    }

    static std::string WithStartup(const std::string& startup) {
        std::string text = Menus;
        return text.replace(text.find("$startup"), 8, startup);
    }

    SceneObject& Object(std::string_view name) { return *GetWorld().FindByName(name); }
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
    EXPECT_EQ(manager.OpenMenu("Pause", true, true), manager.currentMenu());

    manager.OpenMenu("Shop", true, true);
    EXPECT_FALSE(Shown("Pause"));
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(manager.HistoryCount(), 3);

    PressKey(Key::Escape);
    EXPECT_EQ(manager.CurrentMenuName(), "Paused");
    EXPECT_TRUE(Shown("Pause"));
    EXPECT_FALSE(Shown("Shop"));
    EXPECT_EQ(TimeScale(), 0);

    PressKey(Key::Escape);
    PressKey(Key::Escape);
    EXPECT_EQ(manager.CurrentMenuName(), "Home") << "the startup menu stays";
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_THAT(changes, testing::ElementsAre("Home", "Pause", "Shop", "Pause", "Home"));

    manager.CloseCurrentMenu(true);
    EXPECT_EQ(manager.currentMenu(), nullptr);
    EXPECT_FALSE(Shown("Home"));
    EXPECT_EQ(changes.back(), "none");
}

TEST_F(MenusTest, WithoutAStartupMenuClosingTheLastMenuGivesTheTimeBack) {
    GetWorld().GetClock().SetScale(0.5f);
    MenuManager& manager = Make("");
    EXPECT_EQ(manager.currentMenu(), nullptr);

    manager.OpenMenu("Pause", false, true);
    EXPECT_EQ(TimeScale(), 0);
    manager.CloseCurrentMenu(false);
    EXPECT_EQ(manager.currentMenu(), nullptr);
    EXPECT_EQ(TimeScale(), 0.5f);
    EXPECT_FALSE(Shown("Pause"));

    manager.OpenMenu("Pause", false, true);
    manager.CloseMenu("Pause");
    EXPECT_EQ(TimeScale(), 0.5f);
}

TEST_F(MenusTest, AMenuAskedForInAnotherSceneOpensOverThatScenesStartupMenu) {
    MenuManager::OpenMenuInScene("Shop", "GUI");
    AddContent("scenes/GUI.yaml", WithStartup("Home"));
    LoadScene("GUI");
    RunFrames();

    MenuManager& manager = *MenuManager::Instance();
    EXPECT_EQ(manager.CurrentMenuName(), "Shop");
    EXPECT_TRUE(Shown("Home"));
    manager.CloseCurrentMenu(false);
    EXPECT_EQ(manager.CurrentMenuName(), "Home");
}

TEST_F(MenusTest, AMessageBoxRunsOnlyItsOwnActionOnceAndReturnsToTheMenuBefore) {
    MenuManager& manager = Make();
    EXPECT_EQ(manager.MessageBox("Nothing", MessageType::Error), nullptr);

    std::vector<std::string> ran;
    const auto note = [&ran](std::string what) { return Action(nullptr, [&ran, what] { ran.push_back(what); }); };
    manager.MessageBox("First?", MessageType::YesNo, note("first yes"), note("first no"));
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
    manager.OpenMenu("Ask", false, true);
    Tap(Object("No"));
    EXPECT_THAT(ran, testing::ElementsAre("second yes")) << "closing a window forgets its actions";
}
