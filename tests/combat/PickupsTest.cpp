/*
 * Checks what a pickup gives to the vehicle that touches it, and how often deaths leave one
 * behind. The first test runs a table of pickup types, comparing the announced event and the
 * account's balances before and after. The second sends 400 drop requests to the manager and
 * counts what appears in the world.
 */
#include "combat/CombatTest.h"
#include "combat/weapons/Pickup.h"
#include "combat/weapons/PickupManager.h"
#include "core/events/EventManager.h"
#include "engine/physics/Body.h"
#include "flow/account/Account.h"

using namespace engine;

using PickupsTest = CombatTest;

TEST_F(PickupsTest, EachPickupIsCreditedOnceToTheVehicleThatDrivesIntoIt) {
    struct Case {
        PickupType type;
        float announced;
        // Empty for the types that add no special charge, in which case the stock is neither read
        // nor compared.
        std::optional<SpecialType> charge;
        int gold, cash;
    };
    const Case cases[] = {
        {PickupType::Repair, 1, SpecialType::Repair, 0, 0},
        {PickupType::DamageIncrease, 0.5f, {}, 0, 0},
        {PickupType::Speed, 0.3f, {}, 0, 0},
        {PickupType::Gold, 5, {}, 5, 0},
        {PickupType::Cash, 200, {}, 0, 200},
        {PickupType::Torpedo, 1, SpecialType::Torpedo, 0, 0},
        {PickupType::Missile, 1, SpecialType::Missile, 0, 0},
        {PickupType::Airstrike, 1, SpecialType::Airstrike, 0, 0},
        {PickupType::Flamethrower, 1, SpecialType::Flamethrower, 0, 0},
    };
    Object listener;
    std::vector<std::pair<PickupType, float>> announced;
    EventManager::OnPickup.Add(Callback<void(PickupType, float)>(
        &listener, [&](PickupType type, float value) { announced.emplace_back(type, value); }));
    Account& account = Account::Instance();
    SceneObject& vehicle = Firer({0, 0, -30});
    float x = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.type));
        // Each pickup lies 40 further along x, so the vehicle's passes for one case stay clear of
        // the others.
        x += 40;
        const Ref<SceneObject> pickup = GetWorld().Spawn(*Database::Instance().GetPickup(each.type)->Prefab);
        pickup->GetTransform().SetPosition({x, 0, 0});
        RunFrames();
        // The account is shared by all the cases, so balances are compared with what they were
        // just before the pickup and not with fixed totals.
        const int gold = account.HardCurrency();
        const int cash = account.SoftCurrency();
        const int stock = each.charge ? account.SpecialPowerAmounts[*each.charge] : 0;
        announced.clear();

        // Drive through it, out, and back in while its visual is still flying.
        for (const float z : {0.0f, 20.0f, 0.0f}) {
            // Leaving to z 20 and returning makes a second contact with the same pickup, which
            // must not be credited again. Three frames at each stop give the physics time to
            // notice the contact.
            vehicle.Find<Body>()->Teleport({x, 0, z});
            RunFrames(3);
        }
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0].first, each.type);
        EXPECT_FLOAT_EQ(announced[0].second, each.announced);
        EXPECT_EQ(account.HardCurrency(), gold + each.gold);
        EXPECT_EQ(account.SoftCurrency(), cash + each.cash);
        if (each.charge) {
            EXPECT_EQ(account.SpecialPowerAmounts[*each.charge], stock + 1);
        }
        RunSeconds(0.4);
        EXPECT_FALSE(pickup) << "gone once its visual arrived";
    }
}

TEST_F(PickupsTest, AQuarterOfTheDeathsDropMostlyCashAndNoMoreThanFiveGold) {
    PickupManager& manager = Build<PickupManager>("{from: Weapons/Pickups/PickupManager}");
    RunFrames();
    int dropped = 0;
    for (int death = 0; death < 400; ++death) {
        const size_t before = GetWorld().FindAll<Pickup>().size();
        EventManager::DropPickup({static_cast<float>(death), 0, 50});
        // A comparison before and after adds one for a death that left something and nothing
        // otherwise. No frame runs between the deaths, so the drops are still there for the count
        // of gold at the end.
        dropped += GetWorld().FindAll<Pickup>().size() > before;
    }
    // The drops are random, so the count may lie between 66 and 126 out of 400.
    EXPECT_NEAR(dropped, 96, 30);
    EXPECT_EQ(manager.GoldDropped(), 5);
    int gold = 0;
    // The gold is counted again from the pickups in the world, so the manager's own tally is
    // checked against what was really placed.
    for (const Ref<Pickup>& each : GetWorld().FindAll<Pickup>())
        gold += each->Type == PickupType::Gold;
    EXPECT_EQ(gold, 5);
}
