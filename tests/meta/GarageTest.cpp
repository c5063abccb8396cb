/*
 * Drives the garage of the GUI scene as a player would: stepping through vehicles, buying them,
 * and fitting upgrades, commanders, paints, flags, turrets and supplies. GarageTest loads the
 * scene; the fixtures derived from it find their widgets by path, so the tests depend on the
 * object names in that scene. A purchase runs from a widget or the garage to the Account's balance
 * and into a saved record, and the tests read both sides. Where something must last, the game is
 * restarted and the scene loaded again, after which objects are looked up anew because the old
 * references belong to the former world.
 */
#include "combat/cameras/ShopCamera.h"
#include "core/data/CommanderDataObject.h"
#include "core/data/Database.h"
#include "core/data/ShipStats.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"
#include "flow/menus/MenuManager.h"
#include "meta/garage/CommanderUI.h"
#include "meta/garage/CurrentCommanderUI.h"
#include "meta/garage/GarageMenu.h"
#include "meta/garage/GaragePlayer.h"
#include "meta/garage/ShipStatsUI.h"
#include "meta/garage/UpgradeItemUI.h"
#include "meta/garage/customization/FlagsUI.h"
#include "meta/garage/customization/SkinItem.h"
#include "meta/garage/customization/SkinUI.h"
#include "meta/garage/customization/WeaponsUI.h"
#include "meta/garage/widgets/CurrentWeaponUI.h"
#include "meta/garage/widgets/FreeMoneyButton.h"
#include "meta/garage/widgets/PurchaseSpecialPower.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Taldorin::Garage;
using Taldorin::UI::MenuManager;

namespace {

/// The menu scene as it ships, with its garage of every shop vehicle.
class GarageTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadScene("GUI");
        RunFrames(2);
    }

    // Looked up on each call, so it also works after a restart; it needs the scene to be loaded.
    GarageMenu& Garage() { return *GarageMenu::Find(); }
    // A path that finds nothing counts as not shown, just like an object hidden by itself or by a
    // parent.
    bool Shown(std::string_view path) {
        const Ref<SceneObject> found = GetWorld().FindByName(path);
        return found && found->IsActive();
    }
    // Gives -1 for an id that is not in the garage; the callers pass ids that are expected there.
    int IndexOf(std::string_view id) {
        const auto& items = Garage().Items();
        for (int index = 0; index < static_cast<int>(items.size()); ++index)
            if (items[index]->ShipID() == id)
                return index;
        return -1;
    }
};

TEST_F(GarageTest, StepsRoundTheShopVehiclesAndMakesTheShownOneTheAccountsVehicle) {
    GarageMenu& garage = Garage();
    const int count = static_cast<int>(garage.Items().size());
    ASSERT_GT(count, 7);
    EXPECT_EQ(garage.CurrentItemIndex(), 0);

    // Without clamping the list is a ring: one step back from 0 leads to the last vehicle, and one
    // step forward from there back to 0.
    garage.ShowPreviousItem();
    EXPECT_EQ(garage.CurrentItemIndex(), count - 1);
    EXPECT_EQ(Account::Instance().CurrentShipIndex(), count - 1);
    EXPECT_TRUE(garage.CurrentItem()->GetOwner().IsActive());
    garage.ShowNextItem();
    EXPECT_EQ(garage.CurrentItemIndex(), 0);
    // Only one vehicle stands in the garage at a time, so the one just left must be switched off.
    EXPECT_FALSE(garage.Items()[count - 1]->GetOwner().IsActive());

    // With clamping on, a step back from the first vehicle stays there.
    garage.clampItemSelect = true;
    garage.ShowPreviousItem();
    EXPECT_EQ(garage.CurrentItemIndex(), 0);
    garage.ShowNewestMech();
    EXPECT_EQ(garage.CurrentItem()->ShipID(), "Mech_DLC1");
    // Far beyond the end, so the index is brought back to the last vehicle.
    garage.SetCurrentItemIndex(99);
    EXPECT_EQ(garage.CurrentItemIndex(), count - 1);
}

TEST_F(GarageTest, ListenersOfTheChangeSeeTheNewVehicleBeforeTheAccountDoes) {
    GarageMenu& garage = Garage();
    std::vector<std::pair<std::string, int>> seen;
    // Records, at the moment of the call, the garage's vehicle next to the account's index. The
    // pair shows the order: the garage has already moved to vehicle 1 while the account still says
    // 0.
    garage.OnItemChanged.Add(Action(
        nullptr, [&] { seen.emplace_back(garage.CurrentItem()->ShipID(), Account::Instance().CurrentShipIndex()); }));
    garage.ShowNextItem();
    ASSERT_EQ(seen.size(), 1u);
    // Also fixes that the garage lists its vehicles in the order of the database.
    EXPECT_EQ(seen[0].first, Database::Instance().Tanks[1].ID);
    EXPECT_EQ(seen[0].second, 0);
}

TEST_F(GarageTest, BuyingTheShownVehicleTakesItsPriceUnlocksItOnceAndLetsItIntoBattle) {
    GarageMenu& garage = Garage();
    garage.SetCurrentItemIndex(IndexOf("Russian_T34_76"));
    const int price = garage.CurrentItem()->PlayerShipData()->SoftCurrency;
    ASSERT_GT(price, 0);
    EXPECT_TRUE(Shown("Main/Garage/Buy/Cash"));
    EXPECT_FALSE(Shown("Main/Choices/Campaign")) << "a locked vehicle goes into no battle";

    // One short of the price: the purchase must be refused and the balance left untouched.
    Account::Instance().SetSoftCurrency(price - 1);
    garage.BuyItemCurrency(CurrencyType::SoftCurrency);
    EXPECT_FALSE(garage.CurrentItem()->ShipStats().Unlocked);
    EXPECT_EQ(Account::Instance().SoftCurrency(), price - 1);

    // The 500 on top must be exactly what remains, although the purchase is called twice.
    Account::Instance().SetSoftCurrency(price + 500);
    garage.BuyItemCurrency(CurrencyType::SoftCurrency);
    garage.BuyItemCurrency(CurrencyType::SoftCurrency);
    EXPECT_EQ(Account::Instance().SoftCurrency(), 500);
    // Loaded from the save, so the purchase must have been stored by the call itself.
    EXPECT_TRUE(ShipStats::Load("Russian_T34_76")->Unlocked);
    EXPECT_FALSE(Shown("Main/Garage/Buy/Cash"));
    EXPECT_TRUE(Shown("Main/Choices/Campaign"));
    TakeErrors();

    Restart();
    LoadScene("GUI");
    RunFrames(2);
    // The garage opens on the vehicle shown last, which the account has kept over the restart.
    EXPECT_EQ(Garage().CurrentItem()->ShipID(), "Russian_T34_76");
    EXPECT_TRUE(Garage().CurrentItem()->ShipStats().Unlocked);
    EXPECT_TRUE(Shown("Main/Choices/Campaign"));
}

// A price of zero means not for sale in that currency, not free. The purchase is called directly
// as well, so the rule has to hold in the garage itself and not only through a hidden button.
TEST_F(GarageTest, NothingIsSoldForACurrencyAtPriceZeroNorAShopVehicleHere) {
    GarageMenu& garage = Garage();
    garage.SetCurrentItemIndex(IndexOf("German_Panther"));
    EXPECT_FALSE(Shown("Main/Garage/Buy/Cash"));
    EXPECT_TRUE(Shown("Main/Garage/Buy/Gold"));
    garage.BuyItemCurrency(CurrencyType::SoftCurrency);
    EXPECT_FALSE(garage.CurrentItem()->ShipStats().Unlocked);

    garage.SetCurrentItemIndex(IndexOf("Mech_DLC1"));
    EXPECT_FALSE(Shown("Main/Garage/Buy"));
    EXPECT_TRUE(Shown("Main/Garage/ShopOnly"));
    garage.BuyItemCurrency(CurrencyType::SoftCurrency);
    EXPECT_FALSE(garage.CurrentItem()->ShipStats().Unlocked);
}

TEST_F(GarageTest, AVehicleGivenOutsideKeepsWhatWasFittedToIt) {
    ::ShipStats fitted = CharacterShip::CreateDefaultShipsStats(false);
    // These settings go into the save while the vehicle is still locked, so the unlocking has to
    // add to the record and not replace it.
    fitted.SkinId = "Olive";
    fitted.FlagId = "Wolf";
    fitted.SpecialGunId = "SpecialA1";
    fitted.Upgrades[2].Level = 3;
    fitted.Save("USA_M4_Sherman");

    // Static, so it can be called without a garage at hand. Here a garage is open, and its copy of
    // the record, read before the save above, has to follow too.
    GarageMenu::UnlockVehicle("USA_M4_Sherman");
    const std::optional<::ShipStats> saved = ShipStats::Load("USA_M4_Sherman");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->Unlocked);
    EXPECT_EQ(saved->SkinId, "Olive");
    EXPECT_EQ(saved->FlagId, "Wolf");
    EXPECT_EQ(saved->SpecialGunId, "SpecialA1");
    // Unlocking leaves the level where it was, at 3.
    EXPECT_EQ(saved->Upgrades[2].Level, 3);
    const GaragePlayer& item = *Garage().Items()[IndexOf("USA_M4_Sherman")];
    EXPECT_TRUE(item.ShipStats().Unlocked);
    EXPECT_EQ(item.ShipStats().SkinId, "Olive");
    EXPECT_EQ(Garage().CurrentItemIndex(), 0) << "the shown vehicle stays";
}

TEST_F(GarageTest, AHighlightPulsesAndGivesEveryPartItsOwnMaterialBack) {
    GaragePlayer& vehicle = *Garage().CurrentItem();
    // Remembers each part's own material, which the highlight has to give back in the end.
    std::vector<std::pair<Ref<MeshRenderer>, Ref<Material>>> before;
    for (const Ref<MeshRenderer>& each : vehicle.GetOwner().FindAllInChildren<MeshRenderer>())
        before.emplace_back(each, each->GetMaterial());
    ASSERT_GT(before.size(), 2u);

    // The highlight starts halfway, at a blend of 0.5, and puts one shared material on all parts,
    // which lets a single value make them pulse together.
    vehicle.CreateNewSet(UpgradeSlotType::Armor, 2, true);
    EXPECT_FLOAT_EQ(vehicle.Blend(), 0.5f);
    for (const auto& [renderer, material] : before)
        EXPECT_EQ(renderer->GetMaterial(), vehicle.ShipSeletedMaterial());
    // A quarter of pi, about 0.785 seconds, takes the pulse from 0.5 down to 0.25.
    RunSeconds(3.14159 / 4);
    EXPECT_NEAR(vehicle.ShipSeletedMaterial()->GetFloat("_blend"), 0.25f, 0.02f);

    // The second highlight comes on while the parts already wear the shared material. Were that
    // noted as their own, they would keep it after both highlights are off.
    vehicle.CreateNewSet(UpgradeSlotType::PrimairyGun, 2, true);
    vehicle.CreateNewSet(UpgradeSlotType::PrimairyGun, 2, false);
    vehicle.CreateNewSet(UpgradeSlotType::Armor, 2, false);
    for (const auto& [renderer, material] : before)
        EXPECT_EQ(renderer->GetMaterial(), material) << renderer->GetOwner().Name();

    // This slot and level change no part of the vehicle: the blend starts again at 0.5, yet the
    // materials stay as they are.
    vehicle.CreateNewSet(UpgradeSlotType::SecondaryGun, 3, true);
    EXPECT_FLOAT_EQ(vehicle.Blend(), 0.5f);
    for (const auto& [renderer, material] : before)
        EXPECT_EQ(renderer->GetMaterial(), material);
}

}

namespace {

// Reaches the rows of the upgrade menu by name. Opening the menu is left to each test, because one
// of them reads the bars before it does so.
class UpgradesTest : public GarageTest {
protected:
    UpgradeItemUI& Row(std::string_view name) {
        return *GetWorld()
                    .FindByName(std::string("Upgrades/Panel/Body/Rows/") + std::string(name))
                    ->Find<UpgradeItemUI>();
    }
    // Takes the first label on the object or below it, so a path may name a button as well as its
    // text.
    std::string Text(std::string_view path) { return GetWorld().FindByName(path)->FindInChildren<Label>()->Text(); }
};

TEST_F(UpgradesTest, BuyingLevelsPaysEachStepsPriceAndStopsAtFivePips) {
    MenuManager::Instance()->OpenMenu("Upgrades", true, true);
    RunFrames(2);
    UpgradeItemUI& speed = Row("Speed");
    GaragePlayer& vehicle = *Garage().CurrentItem();
    // The cash prices of the first four steps. The fifth is paid in gold and takes all 10 of it.
    const std::vector<int> prices = {300, 700, 1400, 2500};
    Account::Instance().SetSoftCurrency(10000);
    Account::Instance().SetHardCurrency(10);
    for (int level = 0; level < 4; ++level) {
        // Read before the click, so the label must already show the price of the coming step after
        // the one before it was bought.
        EXPECT_EQ(Text("Rows/Speed/Buy/Label"), std::to_string(prices[level]));
        speed.OnClick();
    }
    EXPECT_EQ(Account::Instance().SoftCurrency(), 10000 - 300 - 700 - 1400 - 2500);
    EXPECT_TRUE(Shown("Rows/Speed/Buy/Gold")) << "the last step costs gold";
    speed.OnClick();
    EXPECT_EQ(Account::Instance().HardCurrency(), 0);
    EXPECT_EQ(ShipStats::Load(vehicle.ShipID())->GetUpgrade(UpgradeSlotType::Speed)->Level, 5);
    EXPECT_EQ(Text("Rows/Speed/Buy/Label"), "FULL");
    EXPECT_FALSE(GetWorld().FindByName("Rows/Speed/Buy")->Find<Taldorin::UI::UIButton>()->Interactable());

    Account::Instance().SetHardCurrency(100);
    // Called past the disabled button: a full row must refuse the purchase by itself and leave the
    // 100 gold alone.
    speed.OnClick();
    EXPECT_EQ(Account::Instance().HardCurrency(), 100);
    EXPECT_EQ(vehicle.ShipStats().GetUpgrade(UpgradeSlotType::Speed)->Level, 5);
}

TEST_F(UpgradesTest, TheBarsShowTheLevelWithTheCommandersBonusAndRefreshAsItChanges) {
    RunSeconds(1);
    const PlayerShipData& data = *Garage().CurrentItem()->PlayerShipData();
    // A commander's points count five each on the scale of 0 to 100 that the bars write as
    // numbers.
    const float sergeant = Database::Instance().Commanders.at(0)->Armor * 5;
    ASSERT_EQ(Account::Instance().CurrentCommandorIndex(), 0);
    // The sum is rounded as a whole, with halves going to the even neighbour; rounding the two
    // parts separately could differ by one.
    const int base = static_cast<int>(std::nearbyint(data.ArmorLvlMin * 100 + sergeant));
    EXPECT_EQ(Text("Stats/Bars/Armor/Value"), std::to_string(base));
    // The filled length shows the vehicle's own level only; the commander's bonus appears in the
    // number.
    EXPECT_NEAR(GetWorld().FindByName("Stats/Bars/Armor/Track/Current")->Find<Image>()->FillAmount(), data.ArmorLvlMin,
                0.001f);

    Account::Instance().SetSoftCurrency(500);
    MenuManager::Instance()->OpenMenu("Upgrades", false, true);
    Row("Armor").OnClick();
    RunSeconds(1);
    // The maximum comes before the minimum in this call, and the last argument is the number of
    // steps bought.
    const float one = ShipStatsUI::GetUpgradeLevel(data.ArmorLvlMax, data.ArmorLvlMin, 1);
    EXPECT_EQ(Text("Stats/Bars/Armor/Value"), std::to_string(static_cast<int>(std::nearbyint(one * 100 + sergeant))));

    const auto& commanders = Database::Instance().Commanders;
    // Looks for the first commander other than the present one who gives armour. The text is read
    // straight after the change, with no frame between, so the display must refresh through the
    // account's notice.
    for (int index = 0; index < static_cast<int>(commanders.size()); ++index)
        if (commanders[index]->Armor > 0 && index != 0) {
            Account::Instance().SetCurrentCommandorIndex(index);
            const int bonus = static_cast<int>(std::nearbyint(one * 100 + commanders[index]->Armor * 5));
            EXPECT_EQ(Text("Stats/Bars/Armor/Value"), std::to_string(bonus));
            return;
        }
    // Reached only if no other commander has armour, in which case the refresh would have gone
    // untested.
    FAIL() << "no commander gives armour";
}

}

namespace {

// The number in a card's name is the commander's index, so Card(1) shows the commander the account
// knows as 1.
class CommandersTest : public GarageTest {
protected:
    CommanderUI& Card(int index) {
        return *GetWorld().FindByName("Commanders/Body/Cards/Card" + std::to_string(index))->Find<CommanderUI>();
    }
};

TEST_F(CommandersTest, CardsShowBonusesInFivesAndHiringLetsTheCommanderBeChosenLater) {
    MenuManager::Instance()->OpenMenu("Commanders", true, true);
    RunFrames(2);
    CommanderUI& captain = Card(1);
    // Five times 1.5 is 7.5, written as 8; five times 2.5 is 12.5, written as 12. Both halves go
    // to the even number.
    EXPECT_EQ(captain.PrimaryGunText->Text(), "+ 8") << "1.5 points";
    // A bonus the commander does not have is hidden instead of being shown as zero.
    EXPECT_FALSE(captain.AutomaticGunObject->IsActiveSelf());
    EXPECT_EQ(Card(3).ArmorText->Text(), "+ 12") << "2.5 points, the half to the even neighbour";
    EXPECT_TRUE(captain.SoftCurrencyButton->GetOwner().IsActive());
    EXPECT_FALSE(captain.HardCurrencyButton->GetOwner().IsActive()) << "not sold for gold";
    EXPECT_FALSE(captain.SelectButton->Interactable());
    EXPECT_EQ(captain.Avatar->GetSprite(), captain.CommanderData()->AvatarBW);

    // Called although the button is disabled, so the refusal has to be in the method.
    captain.OnSelect();
    EXPECT_EQ(Account::Instance().CurrentCommandorIndex(), 0) << "only a hired commander is chosen";
    // This commander has no gold price, so the call must hire nobody.
    captain.PurchaseCommander(CurrencyType::HardCurrency);
    EXPECT_FALSE(Account::Instance().ContainsCommandor(1));

    // Leaves 500 after a price of 12000, and the second call must not change that.
    Account::Instance().SetSoftCurrency(12500);
    captain.PurchaseCommander(CurrencyType::SoftCurrency);
    captain.PurchaseCommander(CurrencyType::SoftCurrency);
    EXPECT_EQ(Account::Instance().SoftCurrency(), 500);
    EXPECT_TRUE(Account::Instance().ContainsCommandor(1));
    EXPECT_FALSE(captain.SoftCurrencyButton->GetOwner().IsActive());
    EXPECT_TRUE(captain.SelectButton->Interactable());
    EXPECT_EQ(captain.Avatar->GetSprite(), captain.CommanderData()->Avatar);
    // Hiring and choosing are separate steps: the commander in service is still the first one.
    EXPECT_EQ(Account::Instance().CurrentCommandorIndex(), 0);

    captain.OnSelect();
    EXPECT_TRUE(captain.Selected->IsActiveSelf());
    // The choice moves from card to card, so the former one has to lose its mark.
    EXPECT_FALSE(Card(0).Selected->IsActiveSelf());
    EXPECT_EQ(Account::Instance().CurrentCommandorIndex(), 1);
    TakeErrors();

    Restart();
    LoadScene("GUI");
    RunFrames(2);
    EXPECT_EQ(Account::Instance().CurrentCommandorIndex(), 1);
    EXPECT_EQ(GetWorld().FindByName("CommanderButton")->Find<CurrentCommanderUI>()->index, 1);
}

}

namespace {

using namespace Taldorin::Customization;

// Opens the customise menu on top of the loaded garage, so that the tests can start with a list in
// place.
class CustomiseTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        MenuManager::Instance()->OpenMenu("Customise", true, true);
        RunFrames(2);
    }
    // T must be the list's own component on the named object, because the result is used
    // unchecked.
    template <class T>
    T& List(std::string_view name) {
        return *GetWorld().FindByName(std::string("Customise/Panel/Body/Lists/") + std::string(name))->Find<T>();
    }
    // The slot is a place on the page in view, not an index into the whole list. A missing button
    // counts as not shown.
    bool EntryShows(CustomizationUI& list, int slot, std::string_view button) {
        const Ref<SceneObject> found = list.ListItems()[slot]->GetOwner().FindChild(button);
        return found && found->IsActive();
    }
};

TEST_F(CustomiseTest, PagesCountOnlyPagesWithEntriesAndANewPlayerOwnsOnlyTheDefault) {
    SkinUI& paint = List<SkinUI>("PaintList");
    const int skins = static_cast<int>(Garage().CurrentItem()->PlayerShipData()->Skins.size());
    // This is the index of the last page, at six entries a page: 6 skins give 0 and 7 give 1.
    // Taking one off first avoids an empty page after a full one.
    EXPECT_EQ(paint.CalcMaxPages(), (skins - 1) / 6);
    EXPECT_TRUE(EntryShows(paint, 0, "Fitted"));
    // Starts at 1 because slot 0 holds the default paint, which is already fitted.
    for (int slot = 1; slot < 6; ++slot)
        EXPECT_TRUE(EntryShows(paint, slot, "Try")) << slot;

    MenuManager::Instance()->CloseCurrentMenu(false);
    MenuManager::Instance()->OpenMenu("Customise", true, true);
    // Raises the tab's click event, so the list is opened through the same listeners as by a tap.
    GetWorld().FindByName("Tabs/Turrets")->Find<Taldorin::UI::UIButton>()->onClick.Raise();
    RunFrames(2);
    WeaponsUI& turrets = List<WeaponsUI>("TurretList");
    // The page check below is only telling when the last page is exactly full, at three turrets a
    // page.
    ASSERT_EQ(Database::Instance().SpecialGuns.size() % 3, 0u);
    EXPECT_EQ(turrets.CalcMaxPages(), static_cast<int>(Database::Instance().SpecialGuns.size()) / 3 - 1)
        << "no empty page after a full one";
    // With six turrets the last page has index 1, so the second click would go past it and must be
    // held there.
    turrets.OnNextClick();
    turrets.OnNextClick();
    EXPECT_EQ(turrets.CurrentPageIndex(), turrets.CalcMaxPages());
}

TEST_F(CustomiseTest, BuyingAPaintChargesOnceFitsItAndKeepsItOverARestart) {
    SkinUI& paint = List<SkinUI>("PaintList");
    GaragePlayer& vehicle = *Garage().CurrentItem();
    // A copy, since it is still needed after the restart has dropped the vehicle it came from.
    const Skin olive = vehicle.PlayerShipData()->Skins.at(1);

    paint.OnPreviewClick(1);
    EXPECT_TRUE(paint.BuyButton->GetOwner().IsActive());
    // One short of the cost: neither the paint nor the gold may change hands.
    Account::Instance().SetHardCurrency(olive.Cost - 1);
    paint.OnBuyClick();
    EXPECT_FALSE(paint.ItemUnlocked(olive.Id));
    EXPECT_EQ(Account::Instance().HardCurrency(), olive.Cost - 1);
    TakeErrors();

    Account::Instance().SetHardCurrency(olive.Cost + 5);
    // Without an argument the call buys the paint being tried; the next one names slot 1 outright.
    // The 5 left over show that only one of them was charged.
    paint.OnBuyClick();
    paint.OnBuyClick(1);
    EXPECT_EQ(Account::Instance().HardCurrency(), 5) << "an owned paint is not sold again";
    EXPECT_FALSE(paint.BuyButton->GetOwner().IsActive());
    EXPECT_EQ(ShipStats::Load(vehicle.ShipID())->SkinId, olive.Id);
    // Buying also fits the paint, which puts the default back to a paint that is owned but not
    // worn.
    EXPECT_TRUE(EntryShows(paint, 1, "Fitted"));
    EXPECT_TRUE(EntryShows(paint, 0, "Equip")) << "the default stays owned";

    paint.OnPreviewClick(2);
    // Turning the page ends the trial, so the buy button cannot stay behind for an entry that is
    // no longer in view.
    paint.OnNextClick();
    EXPECT_FALSE(paint.BuyButton->GetOwner().IsActive()) << "paging leaves the entry that was tried";

    Restart();
    LoadScene("GUI");
    RunFrames(2);
    MenuManager::Instance()->OpenMenu("Customise", true, true);
    RunFrames(2);
    SkinUI& again = List<SkinUI>("PaintList");
    EXPECT_TRUE(again.ItemUnlocked(olive.Id));
    EXPECT_FALSE(again.BuyButton->GetOwner().IsActive());
    EXPECT_EQ(Garage().CurrentItem()->ShipStats().SkinId, olive.Id);
}

TEST_F(CustomiseTest, ATriedFlagGoesAwayWhenTheListClosesAndAFittedOneStays) {
    GetWorld().FindByName("Tabs/Flags")->Find<Taldorin::UI::UIButton>()->onClick.Raise();
    RunFrames(2);
    FlagsUI& flags = List<FlagsUI>("FlagList");
    GaragePlayer& vehicle = *Garage().CurrentItem();
    // Gives the flag away without payment, so that it can be fitted later in the test.
    flags.UnlockItem("Wolf");
    flags.OnPreviewClick(2);
    // A trial must not reach the vehicle's record, neither here nor in the save once the menu is
    // closed.
    EXPECT_EQ(vehicle.ShipStats().FlagId, "");
    MenuManager::Instance()->CloseCurrentMenu(false);
    // The vehicle may not have been saved at all yet, in which case a fresh record stands in.
    EXPECT_EQ(ShipStats::Load(vehicle.ShipID()).value_or(ShipStats{}).FlagId, "");

    MenuManager::Instance()->OpenMenu("Customise", true, true);
    RunFrames(2);
    const auto& all = Database::Instance().Flags;
    int wolf = 0;
    // Relies on the database having a flag with this id; the loop has no other end.
    while (all[wolf].ID != "Wolf")
        ++wolf;
    // Turns to the page of the flag and then uses its place on that page: index 8, for example, is
    // page 1, slot 2.
    while (flags.CurrentPageIndex() < wolf / 6)
        flags.OnNextClick();
    flags.OnEquipClick(wolf % 6);
    EXPECT_EQ(ShipStats::Load(vehicle.ShipID())->FlagId, "Wolf");
}

}

namespace {

TEST_F(GarageTest, SuppliesAreBoughtInChargesThatLastAcrossRuns) {
    MenuManager::Instance()->OpenMenu("Customise", true, true);
    GetWorld().FindByName("Tabs/Supplies")->Find<Taldorin::UI::UIButton>()->onClick.Raise();
    RunFrames(2);
    PurchaseSpecialPower& torpedoes = *GetWorld().FindByName("SupplyList/Torpedo/Buy")->Find<PurchaseSpecialPower>();
    Account& account = Account::Instance();
    const int before = account.SpecialPowerAmounts[SpecialType::Torpedo];
    // One short of the price, so the number of charges has to stay as it was.
    account.SetSoftCurrency(torpedoes.Price - 1);
    torpedoes.OnClick();
    EXPECT_EQ(account.SpecialPowerAmounts[SpecialType::Torpedo], before);
    TakeErrors();

    account.SetSoftCurrency(torpedoes.Price + 1);
    // Goes through the button's event this time, which also shows that the button is wired to the
    // purchase and pays only once, leaving 1.
    GetWorld().FindByName("SupplyList/Torpedo/Buy")->Find<Taldorin::UI::UIButton>()->onClick.Raise();
    EXPECT_EQ(account.SoftCurrency(), 1);
    EXPECT_EQ(account.SpecialPowerAmounts[SpecialType::Torpedo], before + torpedoes.PowerUpAmount);
    // With a single charge per purchase, the check above could not tell the set amount from a
    // plain count of one.
    ASSERT_GT(torpedoes.PowerUpAmount, 1);

    Restart();
    LoadScene("GUI");
    RunFrames(2);
    // Three is the amount of one purchase, written out because the widget that holds it went with
    // the old scene.
    EXPECT_EQ(Account::Instance().SpecialPowerAmounts[SpecialType::Torpedo], before + 3);
}

TEST_F(GarageTest, TheTurretIconFollowsTheFittedGunAndABuiltInOne) {
    CurrentWeaponUI& icon = *GetWorld().FindByName("CustomiseButton")->Find<CurrentWeaponUI>();
    GarageMenu& garage = Garage();
    GaragePlayer& tank = *garage.CurrentItem();
    EXPECT_FALSE(icon.Image->GetOwner().IsActiveSelf()) << "nothing fitted";

    // Changes the record in place; the icon follows on Save, with no frame run before the checks.
    tank.ShipStats().SpecialGunId = "SpecialB1";
    tank.Save();
    EXPECT_TRUE(icon.Image->GetOwner().IsActiveSelf());
    EXPECT_EQ(icon.Image->GetSprite(), Database::Instance().SpecialGuns[2]->Sprite.Value());
    // An id the database does not know counts as nothing fitted: both the icon and its glow go.
    tank.ShipStats().SpecialGunId = "NoSuchGun";
    tank.Save();
    EXPECT_FALSE(icon.Image->GetOwner().IsActiveSelf());
    EXPECT_FALSE(icon.Glow->GetOwner().IsActiveSelf());

    // This vehicle brings its own turret, so the icon comes back without anything being fitted
    // here.
    garage.ShowNewestMech();
    EXPECT_TRUE(icon.Image->GetOwner().IsActiveSelf());
    EXPECT_EQ(icon.Image->GetSprite(), Database::Instance().SpecialGuns[5]->Sprite.Value()) << "the built-in turret";
}

TEST_F(GarageTest, TheFreeMoneyCreditGivesItsAmountInItsCurrency) {
    FreeMoneyButton& gold = Build<FreeMoneyButton>("{name: Free, FreeMoneyButton: {Type: HardCurrency, Amount: 7}}");
    // A tap alone pays nothing; the amount is credited only by AddFreeMoney.
    gold.Onclick();
    EXPECT_EQ(Account::Instance().HardCurrency(), 0) << "a tap gives nothing";
    gold.AddFreeMoney();
    EXPECT_EQ(Account::Instance().HardCurrency(), 7);
}

}

namespace {

TEST_F(GarageTest, TheCameraStandsBackOnANarrowScreenSoThatTheVehicleFitsBetweenTheMenus) {
    const Ref<SceneObject> camera = GetWorld().FindByName("GarageCamera");
    ASSERT_TRUE(camera);
    const ShopCamera& orbit = *camera->Find<ShopCamera>();
    // The target is used unchecked by the measurements below.
    ASSERT_TRUE(orbit.Target);
    // Resizes the screen, gives the camera two seconds to settle and measures its distance from
    // the point it looks at, which is the target plus the offset of the current settings.
    const auto distanceAt = [&](glm::ivec2 size) {
        GetWorld().Get<Screen>().Resize(size);
        RunSeconds(2);
        return glm::distance(camera->GetTransform().Position(),
                             orbit.Target->GetTransform().Position() + orbit.CurrentCameraSettings.PositionOffset);
    };
    const float layout = distanceAt({1280, 720});
    ASSERT_GT(layout, 1);
    EXPECT_NEAR(distanceAt({1600, 720}), layout, 0.01f) << "a wider screen sees more already";
    // The screen narrows from 16:9 to 4:3, so the camera must stand 1.778 / 1.333, about 1.33
    // times, as far away to keep the same width in view.
    EXPECT_NEAR(distanceAt({1024, 768}), layout * (16.0f / 9.0f) / (4.0f / 3.0f), 0.01f);

    // A panel at the right moves the vehicle into the free part of the screen at the left, and back as it closes.
    GetWorld().Get<Screen>().Resize({1280, 720});
    // Gives the vehicle's place across the screen, where 0 is the left edge and 1 the right, after
    // the camera has had two seconds to move.
    const auto across = [&] {
        RunSeconds(2);
        return camera->Find<Camera>()->WorldToViewport(orbit.Target->GetTransform().Position()).x;
    };
    EXPECT_NEAR(across(), 0.5f, 0.02f);
    MenuManager::Instance()->OpenMenu("Customise", true, true);
    // A quarter of the way across is the middle of the left half, the part the menu leaves free.
    EXPECT_NEAR(across(), 0.25f, 0.02f);
    MenuManager::Instance()->CloseCurrentMenu(false);
    EXPECT_NEAR(across(), 0.5f, 0.02f);
}

}
