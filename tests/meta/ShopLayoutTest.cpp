/*
 * Opens the shop in each look that LayoutTest gives, steps through its four pages and checks that
 * nothing is clipped, that buttons are big enough for a thumb and that the cards stand in the
 * middle.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Box.h"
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
        // Each page gathers its cards in the middle, as the first does.
        SceneObject& shown = *pages->GetOwner().Children().at(static_cast<size_t>(page));
        // Both edges start far outside any screen, so the first active card replaces them.
        float left = 1e9f;
        float right = -1e9f;
        for (const SceneObject* card : shown.Children())
            if (card->IsActive()) {
                const Rect rect = Box::Around(*card)->ScreenRect();
                left = std::min(left, rect.min.x);
                right = std::max(right, rect.Max().x);
            }
        const Rect room = Box::Around(shown)->ScreenRect();
        // Compares the middle of all active cards with the middle of the page, to within one unit:
        // cards from 100 to 700 fit a page 800 wide.
        EXPECT_NEAR((left + right) / 2, room.min.x + room.size.x / 2, 1) << "shop page " << page;
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, ShopLayoutTest, LayoutTest::Looks(), LayoutTest::NameOf);
