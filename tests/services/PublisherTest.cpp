/*
 * Runs the channel, advert, rating and leaderboard components inside a real world and checks what
 * a player or the host would notice. Most tests build a small scene from YAML, while those that
 * need the menu load the GUI scene. They then run frames, because input, host answers and timers
 * take effect as frames pass. Restart stands for quitting and opening the game again: objects are
 * gone, but saved preferences remain.
 */
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/platform/Host.h"
#include "engine/platform/Social.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Interface.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "flow/menus/MenuManager.h"
#include "services/ads/VideoAdButton.h"
#include "services/publisher/HX_BgmManager.h"
#include "services/publisher/HX_MusicSetting.h"
#include "services/publisher/HX_PausePanelManager.h"
#include "services/publisher/MobileComponent.h"
#include "services/social/RateScreen.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// The panel finds its switch, slider and label by the names of its children, so a renamed child
// must be renamed in the HX_MusicSetting fields too.
const std::string Music = R"(
- {name: Player, AudioSource: {Loop: true}, HX_BgmManager: {_backGroundMusic: music/menu}}
- name: Panel
  Canvas: {}
  Box: {Anchor: Fill}
  HX_MusicSetting: {_BGMController: Switch, _volumeSlider: Volume, _volumeValue: Value}
  children:
    - {name: Switch, Box: {Size: 60}, Image: {}, Toggle: {}}
    - {name: Volume, Box: {At: [0, -100], Size: [300, 30]}, Image: {}, Slider: {}}
    - {name: Value, Box: {At: [0, -160], Size: [300, 40]}, Label: {}}
)";

class PublisherTest : public WorldTest {
protected:
    // Looked up afresh at each call, since Restart destroys the world and every object in it.
    AudioSource& Source() { return *GetWorld().FindByName("Player")->Find<AudioSource>(); }
    Preferences& Saved() { return GetWorld().Get<Preferences>(); }
};

}

TEST_F(PublisherTest, TheChannelMusicKeepsItsSwitchAndItsVolumeFromTheStart) {
    Build(Music);
    RunFrames(2);
    EXPECT_TRUE(Source().IsPlaying());
    // The slider counts in tenths of full volume: 6 on the label is 0.6 at the source, and the 3
    // set below becomes 0.3.
    EXPECT_FLOAT_EQ(Source().Volume, 0.6f);
    EXPECT_EQ(GetWorld().FindByName("Value")->Find<Label>()->Text(), "音量：6");

    GetWorld().FindByName("Volume")->Find<Slider>()->SetValue(3);
    GetWorld().FindByName("Switch")->Find<Toggle>()->SetOn(false);
    RunFrames();
    EXPECT_FALSE(Source().IsPlaying());
    EXPECT_EQ(Saved().GetInt(HX_BgmManager::BGM_TYPE), 0);
    Saved().Flush();

    // After a restart the music stays off, and the volume that was set holds before any panel opens.
    Restart();
    // Built without the panel this time, so the saved switch and volume must be applied by
    // HX_BgmManager itself.
    Build("{name: Player, AudioSource: {Loop: true}, HX_BgmManager: {_backGroundMusic: music/menu}}");
    RunFrames(2);
    EXPECT_FALSE(Source().IsPlaying());
    EXPECT_FLOAT_EQ(Source().Volume, 0.3f);
}

TEST_F(PublisherTest, TheMenuPlaysItsOwnMusicUnlessTheChannelMusicAlreadyPlaysIt) {
    // A lambda rather than a stored reference, because the test asks again after Restart, in
    // another world with another MenuMusic.
    const auto menuMusic = [&] { return GetWorld().FindByName("MenuMusic")->Find<AudioSource>(); };
    LoadScene("GUI");
    RunFrames(2);
    const Ref<AudioSource> menu = menuMusic();
    EXPECT_TRUE(menu->IsPlaying());
    menu->GetOwner().SetActive(false);
    EXPECT_FALSE(menu->IsPlaying()) << "the menu's music goes with the menu";

    // The channel build's manager plays the piece across the scenes.
    Restart();
    // The manager has to be playing before the menu loads, as that is what the menu's music gives
    // way to. LoadScene adds the GUI scene beside this one, so Player stays alive.
    Build("{name: Player, AudioSource: {Loop: true}, HX_BgmManager: {_backGroundMusic: music/menu}}");
    RunFrames(2);
    LoadScene("GUI");
    RunFrames(2);
    EXPECT_TRUE(Source().IsPlaying());
    EXPECT_FALSE(menuMusic()->IsPlaying());
}

TEST_F(PublisherTest, AHeldBackMessageReachesItsObjectOnlyAfterTheTipAndThePausePanel) {
    auto& overlay = Build<HX_PausePanelManager>(R"(
- name: Overlay
  Canvas: {}
  Box: {Anchor: Fill}
  HX_PausePanelManager: {TipPanel: TipPanel, TipPanelText: TipPanel/Text, 跨场景展示: false}
  children:
    - name: TipPanel
      Box: {Anchor: Fill}
      children:
        - {name: Text, Box: {Size: [400, 60]}, Label: {}}
        - {name: Ok, Box: {At: [0, -200], Size: 100}, Image: {}, UIButton: {}}
    - name: HX_PausePanel
      Box: {Anchor: Fill}
      HX_PausePanelController: {}
      children:
        - {name: Resume, Box: {At: [0, -200], Size: 100}, Image: {}, UIButton: {}}
- {name: Sign, Box: {}, Label: {Text: before}}
)");
    RunFrames();
    const Ref<SceneObject> sign = GetWorld().FindByName("Sign");
    overlay.ShowTipFor(sign, "SetText", "after", "稍等");
    // The object carries a changed name while its message is held back, and gets the old one back
    // on delivery. Until then a search for "Sign" would miss it, which is why the test keeps a
    // reference.
    EXPECT_EQ(sign->Name(), "Sign_ZQHX");

    // Presses and releases on separate frames, so that the interface sees both. The place is read
    // at each tap, and the named object must be visible then, because the result of VisibleRect is
    // used without a check.
    const auto tap = [&](std::string_view name) {
        const Rect place = *GetWorld().Get<Interface>().VisibleRect(*GetWorld().FindByName(name));
        GetWorld().Get<Input>().FingerDown(1, place.Center());
        RunFrames();
        GetWorld().Get<Input>().FingerUp(1, place.Center());
        RunFrames();
    };
    tap("Ok");
    EXPECT_EQ(GetWorld().GetClock().Scale(), 0) << "the pause panel stops time";
    tap("Resume");
    EXPECT_EQ(sign->Find<Label>()->Text(), "before") << "its button answers only after two seconds";
    // The two seconds pass although the clock's scale is 0, so the panel's wait does not depend on
    // scaled game time.
    RunSeconds(2.1);
    tap("Resume");
    // Leaves some frames after the release for the panel to close and the held message to arrive.
    RunSeconds(0.2);
    EXPECT_EQ(sign->Find<Label>()->Text(), "after");
    EXPECT_EQ(sign->Name(), "Sign");
    EXPECT_EQ(GetWorld().GetClock().Scale(), 1);
}

TEST_F(PublisherTest, ChannelButtonsFollowTheHostAndTapsCountTowardsAnAdvert) {
    std::vector<std::string> calls;
    Callback<void(const std::string&, const Host::Arguments&)> record(
        nullptr, [&](const std::string& method, const Host::Arguments&) { calls.push_back(method); });
    // Added before Build, so that calls the components make as they start are recorded as well.
    GetWorld().Get<Host>().Called.Add(record);

    Build(R"(
- name: Canvas
  Canvas: {}
  Box: {Anchor: Fill}
  children:
    - {name: Tapper, Box: {Size: 100}, Image: {}, ClickAD: {弹出广告的点击次数: 2}}
    - name: Row
      MobileComponent: {MoreExciting: More, Privacy: Private}
      children:
        - {name: More, Box: {At: [200, 0], Size: 80}, Image: {}, UIButton: {}}
        - {name: Private, Box: {At: [300, 0], Size: 80}, Image: {}, UIButton: {}}
    - {name: HX_MoreGameManager, Box: {At: [-300, 0], Size: 80}, Image: {}, MoreGameManager: {}}
)");
    RunFrames();
    const Rect tapper = *GetWorld().Get<Interface>().VisibleRect(*GetWorld().FindByName("Tapper"));
    // With the count set to 2, nine presses bring three ShowADOnAnyWhere calls, which is three
    // presses to an advert and not two.
    for (int press = 0; press < 9; ++press) {
        GetWorld().Get<Input>().FingerDown(1, tapper.Center());
        RunFrames();
        GetWorld().Get<Input>().FingerUp(1, tapper.Center());
        RunFrames();
    }
    EXPECT_EQ(std::ranges::count(calls, "ShowADOnAnyWhere"), 3);
    EXPECT_EQ(std::ranges::count(calls, "ADShowMobileType"), 1);
    EXPECT_EQ(std::ranges::count(calls, "SetMoreGame"), 1);

    const Ref<MobileComponent> row = GetWorld().FindByName("Row")->Find<MobileComponent>();
    // The comparison minds upper and lower case: "oppo" hides More, and "Oppo" brings it back.
    row->MobileType_CallBack("oppo");
    EXPECT_FALSE(GetWorld().FindByName("More"));
    row->MobileType_CallBack("Oppo");
    EXPECT_TRUE(GetWorld().FindByName("More"));

    // The host addresses its answer by object name and method name, so the object in the scene
    // must be called exactly HX_MoreGameManager.
    GetWorld().Get<Host>().Answer("HX_MoreGameManager", "setMoreGame", "-1");
    RunFrames(2);
    EXPECT_FALSE(GetWorld().FindByName("HX_MoreGameManager")) << "the host hid it";
    // The callback writes to the local list calls, so it must be gone from the host before the
    // test returns.
    GetWorld().Get<Host>().Called.Remove(record);
}

namespace {

/// A reward button as a derived game button would be, counting what it hands out.
struct CountingVideoButton : Taldorin::Ads::VideoAdButton {
    int rewards = 0;
    // Naming the base lets the world treat this type as a VideoAdButton with the fields and
    // behaviour described there.
    static void Describe(TypeBuilder<CountingVideoButton>& type) { type.Base<Taldorin::Ads::VideoAdButton>(); }
    void GetReward() override { ++rewards; }
};

}

TEST_F(PublisherTest, ThreeFreeRewardsADayEachBackTwelveHoursAfterItsUse) {
    using Taldorin::TimeTools::TimeEvents;
    // The type must be known to the world before Build meets its name in the YAML.
    GetWorld().Types().Add<CountingVideoButton>();
    // The time is held in static members, outside the world, so the test sets a fixed noon and
    // moves it by hand.
    TimeEvents::CurrentUTCTime = *Date::Of(2025, 6, 2, 12);
    TimeEvents::UpdateTime(0, TimeEvents::CurrentUTCTime, true);
    auto& button =
        Build<CountingVideoButton>("{name: Free, Box: {Size: 80}, Image: {}, UIButton: {}, CountingVideoButton: {}}");
    RunFrames();
    // Four presses against three slots: the fourth finds none left and hands out nothing.
    for (int press = 0; press < 4; ++press)
        button.ButtonClick();
    EXPECT_EQ(button.rewards, 3);
    EXPECT_EQ(button.GetTotalAvailableSlots(), 0);

    // All three slots were used at 12:00:00, so at 00:00:01 the next day all three are back
    // together. The extra second puts the time clearly past the twelve hours.
    TimeEvents::CurrentUTCTime = TimeEvents::CurrentUTCTime + Span::FromHours(12) + Span::FromSeconds(1);
    EXPECT_EQ(button.GetTotalAvailableSlots(), 3);
    button.ButtonClick();
    EXPECT_EQ(button.rewards, 4);
}

TEST_F(PublisherTest, TheRatePromptComesAfterThreeWinsClosesOnEscapeAndNeverAfterARating) {
    const std::string prompt = "[{name: Rater, RateScreen: {Screen: Prompt}}, {name: Prompt, active: false}]";
    // Set before Build, because RateScreen decides as it wakes; the prompt is already open before
    // any frame has run.
    Saved().SetInt("AskToRate", 3);
    Build(prompt);
    EXPECT_TRUE(GetWorld().FindByName("Prompt"));
    Input& keys = GetWorld().Get<Input>();
    keys.KeyDown(Key::Escape);
    RunFrames();
    keys.KeyUp(Key::Escape);
    RunFrames();
    EXPECT_FALSE(GetWorld().FindByName("Prompt")) << "Escape closes it unanswered";
    // Escape leaves the count at 3, so the prompt returns at the next start, while NotNow sets it
    // to 0 and three more wins are needed.
    EXPECT_EQ(Saved().GetInt("AskToRate"), 3);

    Restart();
    Build(prompt);
    EXPECT_TRUE(GetWorld().FindByName("Prompt"));
    GetWorld().FindByName("Rater")->Find<RateScreen>()->NotNow();
    EXPECT_EQ(Saved().GetInt("AskToRate"), 0);
    EXPECT_FALSE(GetWorld().FindByName("Prompt"));

    Saved().SetInt("AskToRate", 7);
    // NoRate outweighs the count: even 7 wins do not open the prompt.
    Saved().SetInt("NoRate", 1);
    Restart();
    Build(prompt);
    EXPECT_FALSE(GetWorld().FindByName("Prompt"));
}

TEST_F(PublisherTest, EscapeClosesTheRatePromptAloneAndNotTheMenuUnderIt) {
    Saved().SetInt("AskToRate", 3);
    LoadScene("GUI");
    RunSeconds(2);
    Taldorin::UI::MenuManager& menus = *Taldorin::UI::MenuManager::Instance();
    const std::string under = menus.CurrentMenuName();
    // Another menu has to be open below, or the test could not tell whether Escape had closed one
    // too many.
    ASSERT_NE(under, "Main") << "the daily rewards open at the start, under the prompt";
    // Kept as a reference, because FindByName does not give the object once it is inactive.
    const Ref<SceneObject> prompt = GetWorld().FindByName("RatePrompt/Screen");
    ASSERT_TRUE(prompt && prompt->IsActive());
    Input& keys = GetWorld().Get<Input>();
    keys.KeyDown(Key::Escape);
    RunFrames();
    keys.KeyUp(Key::Escape);
    RunFrames();
    EXPECT_FALSE(prompt->IsActive());
    EXPECT_EQ(menus.CurrentMenuName(), under);
}

TEST_F(PublisherTest, TheLeaderboardShowsEachVehiclesBestRunAndTheKillMarksReached) {
    LoadScene("GUI");
    Social& social = GetWorld().Get<Social>();
    social.SignIn({});
    RunFrames(2);
    // A run of 12 lands on the board of this one vehicle, leaves the other at 0, and passes the
    // mark of 10 kills but not that of 50.
    social.ReportScore(12, "leaderboard_endless_mode_lq84i_trampler", {});
    RunFrames(2);
    social.ShowLeaderboards();
    RunFrames();
    EXPECT_EQ(GetWorld().FindByName("Leaderboards/Panel/Body/Board2/Score")->Find<Label>()->Text(), "12");
    EXPECT_EQ(GetWorld().FindByName("Leaderboards/Panel/Body/Board1/Score")->Find<Label>()->Text(), "0");
    social.ShowAchievements();
    RunFrames();
    EXPECT_TRUE(GetWorld().FindByName("Kills10/Reached"));
    EXPECT_FALSE(GetWorld().FindByName("Kills50/Reached"));
}
