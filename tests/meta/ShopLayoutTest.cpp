#include "engine/scene/SceneObject.h"
#include "flow/groups/UISwitchMenu.h"
#include "flow/menus/MenuManager.h"
#include "support/LayoutTest.h"

using namespace engine;
using Taldorin::UI::MenuManager;

namespace {

using ShopLayoutTest = LayoutTest;

}

TEST_P(ShopLayoutTest, EveryPageOfTheShopFits) {
    LoadScene("GUI");
    MenuManager::Instance()->OpenMenu("Shop", true, true);
    RunSeconds(0.5);
    const Ref<Taldorin::UI::UISwitchMenu> pages =
        GetWorld().FindByName("Shop/Body/Pages")->Find<Taldorin::UI::UISwitchMenu>();
    for (int page = 0; page < 4; ++page) {
        pages->SetSelection(page);
        RunSeconds(0.2);
        ExpectNothingClipped(fmt::format("shop page {}", page));
        ExpectThumbSizedButtons(fmt::format("shop page {}", page));
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, ShopLayoutTest, LayoutTest::Looks(), LayoutTest::NameOf);
