/*
 * Checks how the player's tank takes hits, is repaired and dies, with damage dealt directly and
 * the results heard through EventManager. The fixture records every announced health fraction and
 * counts the deaths. With an EndlessManager in the world, the first lethal hit opens an offer to
 * revive instead of ending in death.
 */
#include "missions/player/PlayerHealth.h"
#include "engine/scene/World.h"
#include "missions/MissionTestSupport.h"
#include "missions/endless/EndlessManager.h"

using namespace engine;

class PlayerHealthTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        // Subscribed before a tank is built, so that no announcement is missed.
        EventManager::OnPlayerHealthChanged.Add(&listener, [this](float fraction) { fractions.push_back(fraction); });
        EventManager::OnPlayerKilled.Add(&listener, [this] { ++deaths; });
    }

    PlayerHealth& BuildTank() {
        return Build<PlayerHealth>(
            "{name: Tank, tag: Player, PlayerHealth: {StartHealth: 80}, children: [{name: Hull}]}");
    }

    engine::Object listener;
    std::vector<float> fractions;
    int deaths = 0;
};

TEST_F(PlayerHealthTest, HitsAreAnnouncedAsFractionsAndARepairRestoresAll) {
    PlayerHealth& health = BuildTank();
    RunFrames();
    health.TakeDamage(50);
    // 80 - 50 leaves 30, so exactly one fraction of 0.375 is announced.
    EXPECT_EQ(fractions, std::vector<float>{30.0f / 80});
    EventManager::SpecialUsed(SpecialType::Missile, 1);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 30) << "only the repair heals";
    EventManager::SpecialUsed(SpecialType::Repair, 1);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 80);
    EXPECT_FLOAT_EQ(fractions.back(), 1);

    fractions.clear();
    health.TakeDamage(80);
    EXPECT_TRUE(fractions.empty()) << "the killing hit announces no change";
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(health.HasDied());
}

TEST_F(PlayerHealthTest, InAnEndlessRunTheFirstDestructionWaitsForTheReviveAndIgnoresHits) {
    // The manager has to exist before the lethal hit, since its presence is what turns the first
    // death into an offer.
    Build("{name: Endless, EndlessManager: {Enemies: [{Type: German_PanzerIII}]}}");
    PlayerHealth& health = BuildTank();
    RunFrames();
    health.TakeDamage(80);
    EXPECT_EQ(deaths, 0);
    EXPECT_FALSE(health.HasDied());
    EXPECT_TRUE(EndlessManager::Instance->IsOfferingRevive());
    health.TakeDamage(10);
    EXPECT_EQ(deaths, 0) << "the dialog is open";

    // Accepting the offer restores full health and uses it up, so the next lethal hit kills.
    EventManager::EmergencyRepairShip();
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 80) << "the revive repairs";
    health.TakeDamage(80);
    EXPECT_EQ(deaths, 1) << "the second destruction is final";
    EXPECT_TRUE(health.HasDied());
}
