/*
 * Tries the shop's buttons in the menu scene: plain product cards, offer cards and the two buttons
 * of the garage. A purchase takes two steps, a click and then the callback for a watched video,
 * which Watched plays in place of the host; nothing is paid before the second. Tests build a card
 * or find a button of the scene, go through both steps and read the account, the product or the
 * button. The clock stands on a fixed weekday because the running offers depend on it.
 */
#include "core/data/PlayerShipData.h"
#include "core/host/HX_RewardManager.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"
#include "flow/menus/MenuManager.h"
#include "meta/garage/GarageMenu.h"
#include "meta/garage/widgets/IAPShopButton.h"
#include "meta/garage/widgets/IAPSpecialButton.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/ui/IAPButtonDefault.h"
#include "meta/shop/ui/IAPButtonSpecialOffer.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Taldorin::IAP;
using Taldorin::IAP::UI::IAPButton;
using Taldorin::IAP::UI::IAPButtonDefault;

namespace {

/// The menu scene with the shop as it ships, on a Wednesday morning.
class ShopButtonsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The date is meant as local time, so the zone's offset is taken off to get UTC; it is ten
        // in the morning in whatever zone the test runs.
        wallClock.SetUtcTicks(Date::Of(2027, 1, 6, 10)->Ticks() - wallClock.ZoneOffsetTicks());
        LoadScene("GUI");
        RunFrames(2);
        rewards = Build<HX_RewardManager>("{name: HX_ADManager, HX_RewardManager: {}}");
    }

    /// The host's answer that the video was watched.
    void Watched() {
        rewards->VideoCallBack();
        RunFrames(1);
    }

    void ClickAndWatch(IAPButton& button) {
        button.OnClick();
        Watched();
    }

    Ref<HX_RewardManager> rewards;

    IAPButtonDefault& Card(IAPButton::ButtonState state, const std::string& productId) {
        // The dot makes the card's own object the target of TitleText, so the label beside the
        // button shows the product's title.
        IAPButtonDefault& card = Build<IAPButtonDefault>(
            "{name: Card, UIButton: {}, Label: {}, IAPButtonDefault: {ProductPurchaseState: " +
            std::string(engine::EnumName(state)) + ", ProductId: " + productId + ", TitleText: .}}");
        // One frame lets the card set itself up before a test reads or clicks it.
        RunFrames(1);
        return card;
    }
};

TEST_F(ShopButtonsTest, ACardSellsAgainOrTurnsOffOnceBoughtAsItsStateSays) {
    Account& account = Account::Instance();
    IAPButtonDefault& gold = Card(IAPButton::ButtonState::None, "gold_small");
    EXPECT_EQ(gold.GetOwner().Find<Label>()->Text(), "50 GOLD");
    ClickAndWatch(gold);
    ClickAndWatch(gold);
    // Each of the two purchases pays 50 gold.
    EXPECT_EQ(account.HardCurrency(), 100) << "a pack sold again and again";

    IAPButtonDefault& vehicle = Card(IAPButton::ButtonState::DisableInteractable, "gold_t34");
    IAPButtonDefault& pack = Card(IAPButton::ButtonState::DisableObject, "starter_pack");
    // Two clicks are followed by a single video. The vehicle's click comes second and takes the
    // video, so the gold pack pays nothing and the balance stays at 100.
    gold.OnClick();
    vehicle.OnClick();
    Watched();
    EXPECT_EQ(account.HardCurrency(), 100) << "only the later click's video pays";
    EXPECT_TRUE(vehicle.GetOwner().IsActive());
    // DisableInteractable leaves a bought card in view but greyed, while DisableObject, as used
    // for the pack, takes it away.
    EXPECT_FALSE(vehicle.button->Interactable());
    // This click falls on the greyed card, so the 100 gold added by the end come from the starter
    // pack alone.
    ClickAndWatch(vehicle);
    ClickAndWatch(pack);
    EXPECT_FALSE(pack.GetOwner().IsActive());
    EXPECT_EQ(account.HardCurrency(), 100 + 100) << "the greyed card sells nothing more";
    TakeErrors();
}

TEST_F(ShopButtonsTest, APageListsExactlyItsKindsByPrice) {
    Taldorin::UI::MenuManager::Instance()->OpenMenu("Shop", false, true);
    RunFrames(30);
    const Ref<SceneObject> page = GetWorld().FindByName("Shop/Body/Pages/Gold");
    ASSERT_TRUE(page);
    std::vector<std::string> listed;
    for (const Ref<IAPButtonDefault>& card : page->FindAllInChildren<IAPButtonDefault>())
        listed.push_back(card->GetOwner().Name());
    // The match is on order as well as content: a missing, extra or misplaced card fails.
    EXPECT_THAT(listed, testing::ElementsAre("gold_small", "gold_large", "gold_chest"));
}

TEST_F(ShopButtonsTest, AVehicleCardTakesTheRunningOfferOfItsGroupAndGoesBackWhenItEnds) {
    SpecialOffers::UI::IAPButtonSpecialOffer& card = Build<SpecialOffers::UI::IAPButtonSpecialOffer>(
        "{name: Card, UIButton: {}, IAPButtonSpecialOffer: {ProductPurchaseState: DisableInteractable, "
        "ProductId: mech_warden, DiscountObject: Badge, DiscountText: Badge}, children: [{name: Badge, Label: {}}]}");
    RunFrames(1);
    // The shipped rotation picks the Warden first.
    EXPECT_EQ(card.IAPProduct()->ProductId, "mech_warden_offer");
    EXPECT_EQ(card.DiscountText->Text(), "50%");
    EXPECT_TRUE(card.DiscountObject->IsActive());

    // Ten in the morning and eight hours make six in the evening, when the offer has run out and
    // the card goes back to its own product.
    wallClock.SetUtcTicks(wallClock.UtcTicks() + Span::FromHours(8).ticks);
    RunFrames(2);
    EXPECT_EQ(card.IAPProduct()->ProductId, "mech_warden") << "the offer is over";
    EXPECT_FALSE(card.DiscountObject->IsActive());
    // A day and two hours are left, yet the text reads two hours: whole days are not shown.
    EXPECT_EQ(IAPButtonDefault::CountDownText(Date::LocalNow(wallClock) + Span::Of(1, 2, 0, 0)), "02:00:00");
    TakeErrors();
}

TEST_F(ShopButtonsTest, TheGarageOfferTellsAVehiclesBonusAndItsTime) {
    const Ref<Taldorin::Garage::GarageMenu> garage = Taldorin::Garage::GarageMenu::Find();
    const Ref<IAPSpecialButton> offer =
        GetWorld().FindByName("Menu")->FindInChildren<IAPSpecialButton>(Search::IncludeInactive);
    const auto& items = garage->Items();
    auto show = [&](const std::string& id) {
        for (int index = 0; index < static_cast<int>(items.size()); ++index)
            if (items[index]->ShipID() == id)
                garage->SetCurrentItemIndex(index);
        // Called by hand, so that the offer reads the vehicle again even if the index stays the
        // same.
        offer->OnItemChanged();
    };
    show("Mech_DLC3");
    // The bonus changes while the vehicle is already on show, so it is shown a second time for the
    // text to follow. A multiplier of 1.5 is half as much again, hence +50%.
    garage->CurrentItem()->PlayerShipData()->RewardMultiplier = 1.5f;
    show("Mech_DLC3");
    EXPECT_TRUE(offer->RewardModifierObject->IsActive());
    EXPECT_EQ(offer->RewardModifier->Text(), "+50% REWARDS");
    show("Mech_DLC2");
    EXPECT_FALSE(offer->RewardModifierObject->IsActive());
    show("Mech_DLC3");
    EXPECT_TRUE(offer->RewardModifierObject->IsActive());

    offer->SetTimeText("01:02:03");
    EXPECT_EQ(offer->TimerText->Text(), "<size=14>ENDS IN</size><color=red> 01:02:03</color>");
    TakeErrors();
}

TEST_F(ShopButtonsTest, TheGarageButtonOfAShopVehicleComesBackForTheNextOneAfterAPurchase) {
    Taldorin::UI::MenuManager::Instance()->CloseMenu("DailyCalendar");
    RunSeconds(1);
    const Ref<Taldorin::Garage::GarageMenu> garage = Taldorin::Garage::GarageMenu::Find();
    const Ref<IAPShopButton> get =
        GetWorld().FindByName("Menu")->FindInChildren<IAPShopButton>(Search::IncludeInactive);
    auto show = [&](const std::string& id) {
        const auto& items = garage->Items();
        for (int index = 0; index < static_cast<int>(items.size()); ++index)
            if (items[index]->ShipID() == id)
                garage->SetCurrentItemIndex(index);
        // The frame lets the change of vehicle reach the button before a test looks at it.
        RunFrames(1);
    };
    show("Mech_DLC1");
    ASSERT_TRUE(get->GetOwner().IsActive());
    ClickAndWatch(*get);
    EXPECT_FALSE(get->GetOwner().IsActive());
    // The purchase has switched the button's object off, so something other than the button must
    // switch it on again for the next vehicle.
    show("Mech_DLC2");
    EXPECT_TRUE(get->GetOwner().IsActive()) << "the lock events bring it back";
    // The button also changes what it sells, to the product of the vehicle now on show.
    EXPECT_EQ(get->IAPProduct()->ProductId, "mech_warden");
    show("Mech_DLC1");
    EXPECT_FALSE(get->GetOwner().IsActive()) << "a vehicle of the player's needs no button";
    TakeErrors();
}

}
