/*
 * Opens and closes menus that carry help overlays and checks which help screens are switched on. A
 * single-screen overlay shows itself when its menu opens while help is on, whereas the paged one
 * waits for the manager's Show. Everything goes through the one InfoScreenManager, whose Show,
 * Hide and Toggle act on the overlay of the open menu.
 */
#include "flow/info/InfoOverlayMultipleScreens.h"
#include "flow/info/InfoScreenManager.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Taldorin::InfoScreens::Impl;

namespace {

class InfoScreensTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Build(R"(
- {name: Help, InfoScreenManager: {}}
- name: Garage
  active: false
  InfoOverlay: {Screen: GarageHelp}
  children: [{name: GarageHelp, active: false, InfoScreen: {}}]
- name: Shop
  active: false
  InfoOverlay: {Screen: ShopHelp}
  children: [{name: ShopHelp, active: false, InfoScreen: {}}]
- name: Tutorial
  active: false
  InfoOverlayMultipleScreens: {OverlayScreen: Frame, Screens: [Page1, Page2, Page3]}
  children:
    - {name: Frame, active: false, InfoScreen: {}}
    - {name: Page$number, active: false, InfoScreen: {}, repeat: {count: 3}}
)");
        manager = InfoScreenManager::Instance();
    }

    // Splits at the first slash into a root object and a child path. It asks for the child's own
    // switch, so a closed parent does not make a screen count as hidden.
    bool Shown(std::string_view path) {
        const auto slash = path.find('/');
        return Find(path.substr(0, slash))->FindChild(path.substr(slash + 1))->IsActiveSelf();
    }

    // Activates the named menu and deactivates the others; an empty name matches none and so
    // closes them all.
    void Open(std::string_view name) {
        for (const char* menu : {"Garage", "Shop", "Tutorial"})
            if (const Ref<SceneObject> found = Find(menu))
                found->SetActive(menu == name);
    }

    // Menus start inactive, so the search includes inactive objects. The visitor returns false at
    // the first match, which ends the walk.
    Ref<SceneObject> Find(std::string_view name) {
        Ref<SceneObject> found;
        GetWorld().Visit(Search::IncludeInactive, [&](SceneObject& object) {
            if (object.Name() == name)
                found = &object;
            return !found;
        });
        return found;
    }

    Ref<InfoScreenManager> manager;
};

}

TEST_F(InfoScreensTest, HelpFollowsTheOpenMenuAndHidesAsAWhole) {
    manager->Show();
    Open("Garage");
    RunFrames(2);
    EXPECT_TRUE(Shown("Garage/GarageHelp"));

    Open("Shop");
    RunFrames(2);
    EXPECT_TRUE(Shown("Shop/ShopHelp"));
    EXPECT_FALSE(Shown("Garage/GarageHelp"));

    manager->Hide();
    EXPECT_FALSE(Shown("Shop/ShopHelp")) << "an overlay that showed itself hides with the rest";
    manager->Toggle();
    EXPECT_TRUE(Shown("Shop/ShopHelp"));
    manager->Toggle();
    manager->Toggle();
    EXPECT_TRUE(Shown("Shop/ShopHelp"));

    // No frame runs in between: closing the menu must hide its help at once.
    Open("");
    EXPECT_FALSE(Shown("Shop/ShopHelp"));
}

TEST_F(InfoScreensTest, PagesStepWithinTheirBoundsAndShowStartsAtTheFirst) {
    Open("Tutorial");
    RunSeconds(0.6);
    auto& tutorial = *Find("Tutorial")->Find<InfoOverlayMultipleScreens>();
    EXPECT_FALSE(Shown("Tutorial/Frame")) << "a paged overlay waits for the next Show";

    manager->Show();
    EXPECT_TRUE(Shown("Tutorial/Frame"));
    EXPECT_TRUE(Shown("Tutorial/Page1"));
    // Three steps from page 0 would reach 3, but the last index is 2, so the third step must
    // change nothing.
    for (int step = 0; step < 3; ++step)
        tutorial.Next();
    EXPECT_EQ(tutorial.CurrentPage(), 2);
    EXPECT_TRUE(Shown("Tutorial/Page3"));
    EXPECT_FALSE(Shown("Tutorial/Page1"));

    manager->Hide();
    EXPECT_FALSE(Shown("Tutorial/Frame"));
    EXPECT_FALSE(Shown("Tutorial/Page3"));
    manager->Show();
    EXPECT_EQ(tutorial.CurrentPage(), 0);
    // Already on page 0, so stepping back stays there.
    tutorial.Prev();
    EXPECT_TRUE(Shown("Tutorial/Page1"));
}
