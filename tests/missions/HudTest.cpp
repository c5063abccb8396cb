/*
 * Tests the battle HUD in the loaded Essentials scene: the radar, health bar, time bar, pickup
 * message, objective markers, crosshair, boss bar and objective sound. A test raises an
 * EventManager event or builds a scene object, then reads the widget that should have reacted.
 * Some widgets are read straight after the event, others only after frames or seconds have been
 * run. The marker tests also call HudObjective's static geometry directly with fixed rectangles,
 * and then check the same rule on a marker in the real HUD.
 */
#include "combat/cameras/GameCamera.h"
#include "combat/damage/Health.h"
#include "core/events/EventManager.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "missions/Mission.h"
#include "missions/hud/GameRadar.h"
#include "missions/hud/HudObjective.h"
#include "missions/hud/MissionTimeSliderUI.h"
#include "missions/hud/ObjectiveIcon.h"
#include "missions/hud/PickupMessage.h"
#include "missions/hud/Status.h"
#include "missions/hud/Targetting.h"
#include "support/WorldTest.h"

using namespace engine;
using Taldorin::Hud::Alignment;
using Taldorin::Hud::HudObjective;

namespace {

/// The HUD as the battle carries it, and a unit to show on it.
class HudTest : public WorldTest {
protected:
    // The order matters: the base class sets up first, then the scene is loaded, and only then can
    // the HUD be found in it by its path.
    void SetUp() override {
        WorldTest::SetUp();
        LoadScene("Essentials");
        hud = GetWorld().FindByName("Controls/Hud");
    }

    // Builds a unit with a Health component and returns its transform, which is what the register
    // events take. A dead unit is made by damage, not by a start value of zero: with health 0 it
    // starts at 1 and then takes 1000. A fraction between 0 and 1 is raised to 1 and stays alive.
    Transform& Unit(Vec3 at, float health = 100) {
        SceneObject& unit = Build(fmt::format("{{position: [{}, {}, {}], Health: {{StartHealth: {}}}}}", at.x, at.y,
                                              at.z, std::max(health, 1.0f)));
        if (health <= 0)
            unit.Find<Health>()->Damage(1000);
        return unit.GetTransform();
    }

    // Root of the HUD; the tests find its widgets by child paths relative to it, so renaming a
    // node in the scene breaks them.
    Ref<SceneObject> hud;
};

}

TEST_F(HudTest, TheRadarShowsOneBlipForEachLivingUnitWithinTwoThirdsOfItsRadius) {
    GameRadar& radar = *hud->FindChild("Radar")->Find<GameRadar>();
    radar.Zoom = 1;
    Transform& player = Unit({0, 0, 0});
    EventManager::RegisterPlayer(player);
    const float radius = radar.Radius;
    // 176 / 1.5 is about 117.33, so the limit of two thirds that is checked below is about 78.22.
    EXPECT_NEAR(radius, 176 / 1.5f, 0.01f);

    // At 300 from the player, the unit is well beyond the radar's radius, so its blip must stop at
    // the limit.
    Transform& far = Unit({300, 0, 0});
    EventManager::RegisterEnemy(far);
    EventManager::RegisterEnemy(far);
    EventManager::RegisterTargetEnemy(far);
    // Registered already dead, so it must add nothing: the four registrations together leave one
    // blip. The count is asserted because the lines after it index the first blip.
    EventManager::RegisterEnemy(Unit({10, 0, 0}, 0));
    ASSERT_EQ(radar.Blips().size(), 1u) << "a unit registered again, or dead, gets no second blip";
    EXPECT_EQ(radar.Blips()[0].image->GetPicture(), radar.TargetSprite->GetPicture()) << "a target looks as one";

    // The blip's place is read only after some frames have run, while its count and picture above
    // are read straight after the events.
    RunSeconds(0.1);
    EXPECT_NEAR(glm::length(Vec2(radar.Blips()[0].image->GetTransform().LocalPosition())), radius * 2 / 3, 0.01f);

    // The kill event alone must take the blip away; the unit itself is neither damaged nor
    // destroyed here.
    EventManager::EnemyKilled(far);
    EXPECT_TRUE(radar.Blips().empty());
}

TEST_F(HudTest, TheHealthBarPulsesRedFromAQuarterDown) {
    Taldorin::UI::Status& status = *hud->FindChild("Status")->Find<Taldorin::UI::Status>();
    const Color healthy = status.HealthBar->GetColor();
    // A quarter is the bound and belongs to the danger side: 0.25 pulses and 0.26 does not.
    EventManager::PlayerHealthChanged(0.25f);
    EXPECT_TRUE(status.InDanger());
    // Gives the pulse time to move the colour away from the healthy one.
    RunSeconds(0.3);
    EXPECT_NE(status.HealthBar->GetColor(), healthy);
    EventManager::PlayerHealthChanged(0.26f);
    EXPECT_FALSE(status.InDanger());
    // No frame runs after the event, so the healthy colour must be back at once, not at the end of
    // the pulse.
    EXPECT_EQ(status.HealthBar->GetColor(), healthy);
    EXPECT_FLOAT_EQ(status.HealthBar->FillAmount(), 0.26f);
}

TEST_F(HudTest, TheTimeBarCarriesOnFromARunningCountdown) {
    MissionTimeSliderUI& bar = *GetWorld().FindByName("Hud/Targetting/MissionTimeBG")->Find<MissionTimeSliderUI>();
    EXPECT_FALSE(bar.Shown());
    // Half of the 60 seconds is left, hence a fill of 0.5. One run of frames later slightly less
    // than 30 seconds remain, which the text shows as 29, the fraction dropped.
    EventManager::SetObjectiveTimeLimit(60, 30, "HOLD");
    RunFrames();
    EXPECT_NEAR(bar.TimeSlider->FillAmount(), 0.5f, 0.01f);
    EXPECT_EQ(bar.ObjectiveDescriptionText->Text(), "HOLD - 29s");
    // One second more than the 30 that were left, so the countdown has surely ended.
    RunSeconds(31);
    EXPECT_FALSE(bar.Shown()) << "it hides when the time is up";
}

TEST_F(HudTest, APickupRisesAndTheNextOneTakesItsPlace) {
    Label& message = *hud->FindChild("Pickups/Message")->Find<Label>();
    EventManager::Pickup(PickupType::Cash, 2.5f);
    EXPECT_EQ(message.Text(), "+2.5 CASH");
    // Taken straight after the event, before any frame lets the message rise, so it is the place
    // that the next pickup must return to.
    const float start = message.GetTransform().LocalPosition().y;
    RunSeconds(1);
    EXPECT_GT(message.GetTransform().LocalPosition().y, start);
    EventManager::Pickup(PickupType::Gold, 1);
    EXPECT_EQ(message.Text(), "+1 GOLD");
    // Again read without running a frame: the second pickup must put the message back at its start
    // itself, not carry on from the height reached.
    EXPECT_FLOAT_EQ(message.GetTransform().LocalPosition().y, start);
    // The message must have gone 3.5 seconds after the second pickup.
    RunSeconds(3.5);
    EXPECT_FALSE(message.GetOwner().IsActive());
}

TEST_F(HudTest, MarkersStandOnTheScreenEdgeThatFacesTheirPoint) {
    const Vec2 screen{1280, 720};
    // The line from the middle to the bottom left corner, as the screen's sides give it.
    const float corner = 180 - (glm::degrees(std::atan2(screen.x, screen.y)) + 90);
    struct Case {
        float angle;
        Alignment expected;
    };
    // Angles count from the left side at 0 through the bottom at 90 to the right at 180, with the
    // top at -90.
    for (const Case& each : {Case{0, Alignment::Left}, Case{180, Alignment::Right}, Case{90, Alignment::Bottem},
                             Case{-90, Alignment::Top}, Case{corner, Alignment::None}})
        EXPECT_EQ(HudObjective::AlignmentOf(each.angle, screen), each.expected) << each.angle;

    Build("{name: Post, position: [0, 0, -200], ObjectiveIcon: {UIIconTemplate: /Hud/Marker}}");
    RunFrames(2);
    const auto& icon = *GetWorld().Find<Taldorin::Hud::ObjectiveIcon>();
    ASSERT_TRUE(icon.CurrentText());
    const Vec2 placed = Vec2(const_cast<Taldorin::Hud::ObjectiveIcon&>(icon).Icon()->GetTransform().Position());
    // A band of 60 along each side counts as the edge: 1280 - 60 = 1220 and 720 - 60 = 660.
    const bool onEdge = placed.x <= 60 || placed.x >= 1220 || placed.y <= 60 || placed.y >= 660;
    EXPECT_TRUE(onEdge) << "a point behind the camera shows at an edge, at " << placed.x << ", " << placed.y;
    EXPECT_TRUE(const_cast<Taldorin::Hud::ObjectiveIcon&>(icon).Icon()->FindChild("Arrow")->IsActive());
}

TEST_F(HudTest, AMarkerAtTheEdgeStepsOffTheRadarAndThePauseButton) {
    const Vec2 screen{1280, 720};
    const Vec2 margin{40, 40};
    // The radar and the pause button at the top right, as the battle HUD has them.
    const std::vector<Rect> kept{Rect{{1090, 440}, {176, 176}}, Rect{{1192, 634}, {72, 72}}};
    struct Case {
        Vec2 point;
        Vec2 expected;
    };
    // A Rect here is its lower corner and its size, so the radar spans 1090 to 1266 by 440 to 616,
    // and the button starts at 1192. With 40 around the marker's centre, below the radar is 440 -
    // 40 = 400, left of it 1090 - 40 = 1050, and left of the button 1192 - 40 = 1152. In that last
    // place the marker's lower side is at 640, above the radar's top.
    for (const Case& each : {Case{{1240, 500}, {1240, 400}},  // on the right edge beside the radar: below it
                             Case{{1100, 600}, {1050, 600}},  // over the radar's left side: to its left
                             Case{{1240, 680}, {1152, 680}},  // in the corner: along the top, past both
                             Case{{640, 680}, {640, 680}}}) { // clear of both: stays
        // The footprint is relative to the marker's centre: it starts at -40 and is 80 wide and
        // high.
        const Vec2 placed = HudObjective::OutsideOf(each.point, Rect{-margin, margin * 2.0f}, kept, screen, margin);
        EXPECT_NEAR(placed.x, each.expected.x, 0.01f) << each.point.x << ", " << each.point.y;
        EXPECT_NEAR(placed.y, each.expected.y, 0.01f) << each.point.x << ", " << each.point.y;
    }

    // In the battle HUD: a point far up and to the right would sit in the corner.
    const Ref<Transform> eye = Camera::Main(GetWorld())->GetTransform();
    // Only 50 ahead but 400 to the right and up, so the point is far outside the view.
    const Vec3 corner = eye->Position() + eye->Forward() * 50.0f + eye->Right() * 400.0f + eye->Up() * 400.0f;
    Build(fmt::format("{{name: Post, position: [{}, {}, {}], ObjectiveIcon: {{UIIconTemplate: /Hud/Marker}}}}",
                      corner.x, corner.y, corner.z));
    RunFrames(2);
    auto& icon = *GetWorld().Find<Taldorin::Hud::ObjectiveIcon>();
    const Vec2 placed = Vec2(icon.Icon()->GetTransform().Position());
    for (const char* path : {"Radar", "NewControls/Pauze"})
        EXPECT_FALSE(hud->FindChild(path)->Find<Box>()->ScreenRect().Contains(placed))
            << "the marker at " << placed.x << ", " << placed.y << " covers " << path;
    // Counts the entries set up on the canvas; when a HUD element that markers must avoid is added
    // or removed, this number changes with it.
    EXPECT_EQ(hud->FindChild("Markers")->Find<HudObjective>()->KeepClear.size(), 14U)
        << "the bars, the texts and the driving controls of the canvas too";
}

TEST_F(HudTest, AMarkerAtTheEdgeKeepsItsDistanceOffTheObjectives) {
    const Vec2 screen{1280, 720};
    const Vec2 margin{48, 48};
    // The objectives at the top left; an icon at the left edge writes its distance to its right.
    const std::vector<Rect> kept{Rect{{16, 560}, {400, 146}}};
    // Uneven on purpose: 48 to the left, above and below, but 160 to the right, where the distance
    // is written.
    const Rect footprint = Rect::FromCorners({-48, -48}, {160, 48});
    struct Case {
        Vec2 point;
        Vec2 expected;
    };
    // The list spans 16 to 416 by 560 to 706. Below it is 560 - 48 = 512, and past its end 416 +
    // 48 = 464. At a height of 400 the footprint reaches up to 448, short of 560, so the marker
    // stays.
    for (const Case& each : {Case{{48, 640}, {48, 512}},    // beside the list: below it, text and all
                             Case{{380, 672}, {464, 672}},  // on the top edge over its end: past it
                             Case{{48, 400}, {48, 400}}}) { // well below: stays
        const Vec2 placed = HudObjective::OutsideOf(each.point, footprint, kept, screen, margin);
        EXPECT_NEAR(placed.x, each.expected.x, 0.01f) << each.point.x << ", " << each.point.y;
        EXPECT_NEAR(placed.y, each.expected.y, 0.01f) << each.point.x << ", " << each.point.y;
    }

    // In the battle HUD, with an objective of three lines: points off the screen beside the list, at either edge.
    Ref<SceneObject> objectives = hud->FindChild("MissionObjectives");
    SceneObject& header = *objectives->FindChild("Header");
    header.Find<Label>()->SetText("OBJECTIVE 1/2");
    for (const char* line : {"Destroy the depot 0/1", "Destroy the guns 0/3", "Keep the lorries alive"}) {
        SceneObject& shown = Build("{Box: {Size: [400, 30]}, Label: {Size: 26, Align: Left}}");
        shown.Find<Label>()->SetText(line);
        shown.SetParent(objectives->GetTransform());
    }
    // The new lines need a frame to be laid out before their area is measured.
    RunFrames();
    const Rect list = *HudObjective::ShownArea(*objectives);
    // The header is as high as its words; the lines are 30 high with 2 between.
    const float headed = Box::Around(header)->Size().y;
    EXPECT_GT(headed, 30);
    // Each of the three lines adds its height of 30 and a gap of 2, so 96 in all below the header.
    EXPECT_NEAR(list.size.y, headed + 3 * 32, 0.5f);
    const Ref<Camera> camera = Camera::Main(GetWorld());
    // Viewport coordinates run from 0 to 1 across the screen, so the first point is above the top
    // edge and the second is left of the left edge. Both are 50 from the camera.
    for (const Vec2& beyond : {Vec2(0.3f, 1.6f), Vec2(-0.5f, 0.9f)}) {
        const Vec3 at = camera->ViewportToWorld({beyond, 50});
        SceneObject& post =
            Build(fmt::format("{{name: Post, position: [{}, {}, {}], ObjectiveIcon: {{UIIconTemplate: /Hud/Marker}}}}",
                              at.x, at.y, at.z));
        RunFrames(2);
        auto& icon = *post.Find<Taldorin::Hud::ObjectiveIcon>();
        ASSERT_TRUE(icon.CurrentText() && icon.CurrentText()->GetOwner().IsActive());
        const Rect text = icon.CurrentText()->GetBox().ScreenRect();
        // Rectangles that are apart, or only touch, give an intersection with no positive size on
        // at least one axis, so one such axis is enough to pass.
        const Rect meet = text.Intersection(list);
        EXPECT_TRUE(meet.size.x <= 0 || meet.size.y <= 0)
            << "the distance at " << text.min.x << ", " << text.min.y << " meets the objectives";
        // Removed, and a frame run, so that the next round has only its own marker on the screen.
        post.Destroy();
        RunFrames();
    }
}

TEST_F(HudTest, AMarkerAtTheEdgeKeepsOffALessonsCard) {
    SceneObject& lesson = Build("{name: Lesson, from: Tutorial/Steering}");
    const Ref<SceneObject> card = lesson.FindChild("Drive");
    // The card is shown explicitly, since the area measured below is that of what is shown.
    card->SetActive(true);
    // A point above the screen's top would sit at the top edge's middle, over the card.
    const Vec3 above = Camera::Main(GetWorld())->ViewportToWorld({0.5f, 1.6f, 50});
    Build(fmt::format("{{name: Post, position: [{}, {}, {}], ObjectiveIcon: {{UIIconTemplate: /Hud/Marker}}}}", above.x,
                      above.y, above.z));
    RunFrames(2);
    auto& icon = *GetWorld().Find<Taldorin::Hud::ObjectiveIcon>();
    const Rect shown = *HudObjective::ShownArea(*card);
    const Rect text = icon.CurrentText()->GetBox().ScreenRect();
    const Rect meet = text.Intersection(shown);
    EXPECT_TRUE(meet.size.x <= 0 || meet.size.y <= 0) << "the distance lies over the lesson's card";
    EXPECT_FALSE(shown.Contains(Vec2(icon.Icon()->GetTransform().Position()))) << "the marker lies over the card";

    // The card must be avoided only while it exists: once it has gone, the marker returns to the
    // middle of the top edge, x = 640 on a screen 1280 wide.
    lesson.Destroy();
    RunFrames(2);
    const Vec2 placed = Vec2(icon.Icon()->GetTransform().Position());
    EXPECT_NEAR(placed.x, GetWorld().Get<Screen>().Size().x / 2, 2) << "with the lesson gone it keeps to its point";
}

TEST_F(HudTest, DistancesRoundHalvesToTheEvenMetre) {
    Build("{name: Post, ObjectiveIcon: {UIIconTemplate: /Hud/Marker}}");
    RunFrames();
    auto& icon = *GetWorld().Find<Taldorin::Hud::ObjectiveIcon>();
    icon.SetTextAlignment(Alignment::Bottem);
    // Rounding halves up would give 153 here, but 154 for the next value as well, so it is this
    // first value that tells the two ways of rounding apart.
    icon.SetUnit("M", 152.5f);
    EXPECT_EQ(icon.CurrentText()->Text(), "152 M");
    icon.SetUnit("M", 153.5f);
    EXPECT_EQ(icon.CurrentText()->Text(), "154 M");
}

TEST_F(HudTest, AMarkerThatHidesNearItsPointHidesItsDistanceToo) {
    Build("{name: Post, ObjectiveIcon: {UIIconTemplate: /Hud/Marker, HideIcon: HideIcon, HideIconDistance: 25}}");
    RunFrames();
    auto& icon = *GetWorld().Find<Taldorin::Hud::ObjectiveIcon>();
    icon.SetTextAlignment(Alignment::Bottem);
    // 10 is under the HideIconDistance of 25 and 40 is over it, so the same marker is seen to hide
    // and then to come back.
    icon.SetUnit("M", 10);
    EXPECT_FALSE(icon.Icon()->IsActive());
    icon.SetUnit("M", 40);
    EXPECT_TRUE(icon.Icon()->IsActive());
    EXPECT_TRUE(icon.CurrentText()->GetOwner().IsActive());
}

TEST_F(HudTest, TheCrosshairLocksOnceOntoALivingEnemyAndLetsGoWhenItDies) {
    Transform& eye = Camera::Main(GetWorld())->GetTransform();
    std::vector<bool> locks;
    std::vector<bool> changes;
    Object listener;
    // A null target means that the crosshair let go, so both lists hold true for a target gained
    // and false for one lost.
    EventManager::OnTargetLocked.Add(
        Callback<void(Ref<Transform>)>(&listener, [&](Ref<Transform> t) { locks.push_back(t != nullptr); }));
    EventManager::OnTargetChanged.Add(
        Callback<void(Ref<Transform>)>(&listener, [&](Ref<Transform> t) { changes.push_back(t != nullptr); }));
    // Straight along the camera's view, so that the 8 wide collider lies under the crosshair.
    const Vec3 ahead = eye.Position() + eye.Forward() * 40.0f;
    SceneObject& enemy = Build(fmt::format("{{name: Target, layer: Enemy, position: [{}, {}, {}], Health: "
                                           "{{StartHealth: 100}}, Body: {{Kinematic: true}}, "
                                           "BoxCollider: {{Size: [8, 8, 8]}}}}",
                                           ahead.x, ahead.y, ahead.z));
    RunSeconds(0.2);
    // Asserted, because front() and back() on an empty list are undefined.
    ASSERT_FALSE(locks.empty());
    EXPECT_TRUE(locks.front()) << "the first living hit locks on";
    EXPECT_EQ(std::count(locks.begin(), locks.end(), true), 1) << "and only once while it stays";
    EXPECT_TRUE(changes.back());
    EXPECT_TRUE(hud->FindChild("Targetting/TargetHealth")->IsActive());

    enemy.Find<Health>()->Damage(1000);
    RunSeconds(0.1);
    EXPECT_FALSE(locks.back()) << "a dead target is let go";
    EXPECT_FALSE(hud->FindChild("Targetting/TargetHealth")->IsActive());
}

TEST_F(HudTest, WithAutoAimOffTheCrosshairLocksOnOnlyWhileTheCameraIsZoomed) {
    EventManager::ToggleTargeting(false);
    Transform& eye = Camera::Main(GetWorld())->GetTransform();
    Object listener;
    int locks = 0;
    // Adds one for a lock and nothing for a release, which passes null.
    EventManager::OnTargetLocked.Add(
        Callback<void(Ref<Transform>)>(&listener, [&](Ref<Transform> t) { locks += t != nullptr; }));
    GetWorld().FindByTag("GameCamera")->Find<GameCamera>()->ZoomDistance = 0;
    const Vec3 ahead = eye.Position() + eye.Forward() * 40.0f;
    Build(fmt::format("{{name: Target, layer: Enemy, position: [{}, {}, {}], Health: {{StartHealth: 100}}, Body: "
                      "{{Kinematic: true}}, BoxCollider: {{Size: [8, 8, 8]}}}}",
                      ahead.x, ahead.y, ahead.z));
    RunSeconds(0.2);
    EXPECT_EQ(locks, 0) << "not zoomed";

    // Drops whatever the unzoomed run left in the targeting, so that the lock counted next comes
    // from the zoomed camera alone.
    hud->FindChild("Targetting")->Find<Targetting>()->ResetTarget();
    GetWorld().FindByTag("GameCamera")->Find<GameCamera>()->ZoomDistance = 6;
    RunSeconds(0.1);
    EXPECT_GE(locks, 1) << "zoomed, as the camera says";
}

TEST_F(HudTest, ADestroyedBossesWordTakesThePlaceOfItsBar) {
    SceneObject& boss = Build("{name: Boss, from: Enemies/Boss, position: [0, 0, 60]}");
    EventManager::RegisterEnemy(boss.GetTransform());
    RunFrames(2);
    SceneObject& bar = *hud->FindChild("Boss/Bar");
    SceneObject& destroyed = *hud->FindChild("Boss/Destroyed");
    EXPECT_TRUE(bar.IsActive());
    EXPECT_FALSE(destroyed.IsActive());
    // The wreck stays a while in a battle; here, without its dissolve, it goes at the end of the next frame.
    boss.Find<Health>()->TakeDamage(1e9f);
    // Exactly one frame: the word must replace the bar in the same frame in which the wreck goes.
    RunFrames(1);
    EXPECT_TRUE(destroyed.IsActive());
    EXPECT_FALSE(bar.IsActive()) << "the word would lie over the boss's name";
}

TEST_F(HudTest, EachObjectiveAfterTheFirstIsAnnouncedWithASound) {
    // Counts the voices that carry the objective clip, afresh at each call, so it can be compared
    // before and after the change of objective.
    const auto announced = [&] {
        return std::ranges::count_if(GetWorld().Get<Audio>().Voices(),
                                     [](const Voice& voice) { return voice.clip->Path() == "ui/objective"; });
    };
    // Both objectives succeed when their clock runs out. The first does so after one second; the
    // second lasts five, so the mission is still running when the sound is counted.
    Build(R"(
name: Mission
Mission:
  Data: Missions/Mission04
  Objectives:
    - ObjectiveConditionData: [{ConditionType: TimeLimit, TimeLimit: 1, SuccessOnZero: true}]
    - ObjectiveConditionData: [{ConditionType: TimeLimit, TimeLimit: 5, SuccessOnZero: true}]
)");
    Mission& mission = *GetWorld().Find<Mission>();
    RunFrames(2);
    ASSERT_EQ(mission.CurrentObjectiveIndex(), 0);
    EXPECT_EQ(announced(), 0) << "the battle's own start announces the first";
    // Two seconds is ample for the first clock of one second, yet too short for the second
    // objective to end as well.
    ASSERT_TRUE(RunUntil([&] { return mission.CurrentObjectiveIndex() == 1; }, 2));
    EXPECT_EQ(announced(), 1);
}
