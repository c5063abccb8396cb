/*
 * Tests the calls that the game makes to its host platform, mainly to ask for adverts and rewards.
 * The fixture records each call as one line of text, and tests compare these lines after using the
 * static advert functions, pressing buttons or loading scenes. Further tests cover the advert
 * components, whose close and fail listeners follow different rules. For the internet check, a
 * small web server runs on the local machine and stands for the page that is asked.
 */
#include "engine/platform/Host.h"
#include "core/events/EventManager.h"
#include "core/host/AdvertComponents.h"
#include "core/host/AdvertisingSystem.h"
#include "core/host/HXADManager.h"
#include "core/host/HX_RewardManager.h"
#include "core/host/ShowADManager.h"
#include "engine/content/Library.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "support/WorldTest.h"

#include <httplib.h>

using namespace engine;

namespace {

class HostTest : public WorldTest {
protected:
    // The recorder can only be attached after the base class has set up the world that holds the
    // Host.
    void SetUp() override {
        WorldTest::SetUp();
        using Listener = Callback<void(const std::string&, const Host::Arguments&)>;
        GetWorld().Get<Host>().Called.Add(
            Listener(nullptr, [this](const std::string& method, const Host::Arguments& arguments) {
                std::string call = method;
                // Each argument brings its own leading space, so an empty argument still shows as
                // a space at the end of the line.
                for (const std::string& argument : arguments)
                    call += " " + argument;
                calls.push_back(call);
            }));
    }

    // Returns the calls and empties the record in one step, so the next check sees only newer
    // calls.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

TEST_F(HostTest, CallsThatTheHostLacksAreLoggedInTheirOwnForm) {
    HXADManager::ShowADOnPlay();
    HXADManager::ShowTestTable();
    HXADManager::ShowAD("Open", "Shop");
    HXADManager::ShowAD("Open", "Shop", "Opened");
    HXADManager::ShowAD("Open", "Shop", "Opened", "7");
    AdvertisingSystem::ADShowAward("gold");
    AdvertisingSystem::ADShowNative();
    // ShowTestTable reaches the host as ShowTestChaPing. ADShowNative adds nothing to the list, as
    // it makes no call.
    EXPECT_THAT(TakeCalls(), testing::ElementsAre("ShowADOnPlay", "ShowTestChaPing", "Open Shop", "Open Shop Opened",
                                                  "Open Shop Opened 7", "ADShowAward gold"));
    // Other lines may be in the log too, so only these are required. The three forms of ShowAD
    // differ in the signature they print, which grows with the number of arguments.
    EXPECT_THAT(logLines,
                testing::IsSupersetOf({
                    testing::HasSubstr("接口：ShowADOnPlay()没有实现"),
                    testing::HasSubstr("接口：ShowTestChaPing()没有实现"),
                    testing::HasSubstr("接口：Open(String GameObjectName)没有实现"),
                    testing::HasSubstr("接口：Open(String GameObjectName,String Method)没有实现"),
                    testing::HasSubstr("接口：Open(String GameObjectName,String Method,String CallbackValue)没有实现"),
                }));
    EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::HasSubstr("ADShowAward"))));
}

TEST_F(HostTest, TheCountedChannelAdvertComesEveryThirdCallForTwo) {
    std::vector<int> shown;
    for (int call = 1; call <= 6; ++call) {
        // The key names the counter and 2 is the number of calls to let pass. Calls 1 and 2 are
        // silent, call 3 shows the advert and the count starts again, which makes call 6 the next.
        HXADManager::ShowOV("ShopVisits", 2);
        if (!TakeCalls().empty())
            shown.push_back(call);
    }
    EXPECT_THAT(shown, testing::ElementsAre(3, 6));
    // Without a key nothing is counted: the advert is asked for at once, from both channels.
    HXADManager::ShowOV();
    EXPECT_THAT(TakeCalls(), testing::ElementsAre("ShowOPPO", "ShowVIVO"));
}

TEST_F(HostTest, ARewardRunsOnceAndOnlyTheLatestRequestIsRewarded) {
    Build("{name: Rewards, HX_RewardManager: {}}");
    Object listener;
    std::vector<int> granted;
    // Both requests reach the host, but the second replaces the stored reward of the first, so
    // only 2 is granted.
    HX_RewardManager::ShowVideo(Action(&listener, [&] { granted.push_back(1); }));
    HX_RewardManager::ShowVideo(Action(&listener, [&] { granted.push_back(2); }));
    EXPECT_THAT(TakeCalls(), testing::Each("ShowVideo Rewards VideoCallBack "));
    // The reward arrives while the frames run, not inside ShowVideo. A second grant in these
    // frames would show in the list.
    RunFrames(2);
    EXPECT_THAT(granted, testing::ElementsAre(2));

    GetWorld().FindByName("Rewards")->Destroy();
    // Lets the removal take effect before the next request is made.
    RunFrames();
    // With no manager in the world, the request is dropped: no host call is made, and the reward
    // is not kept for a manager built later, so 3 does not appear at the end.
    HX_RewardManager::ShowVideo(Action(&listener, [&] { granted.push_back(3); }));
    EXPECT_THAT(TakeCalls(), testing::IsEmpty());
    Build("{name: Later, HX_RewardManager: {}}");
    HX_RewardManager::ShowVideo(Action(&listener, [&] { granted.push_back(4); }));
    RunFrames(2);
    EXPECT_THAT(granted, testing::ElementsAre(2, 4));
}

TEST_F(HostTest, MissionCompletionAsksForAnAdvertOnlyWhenSomeoneListens) {
    EventManager::MissionComplete();
    EXPECT_THAT(TakeCalls(), testing::IsEmpty());
    SceneObject& listener = Build("{name: Listener}");
    // Only completion gets a listener. MissionFail still has none, so just one advert is asked
    // for.
    EventManager::OnMissionComplete.Add(Action(&listener.GetTransform(), [] {}));
    EventManager::MissionComplete();
    EventManager::MissionFail();
    EXPECT_THAT(TakeCalls(), testing::ElementsAre("ShowADOnAnyWhere"));
}

class ButtonHookTest : public HostTest {
protected:
    // The order matters: the button lists have to exist before the manager is built, and the
    // manager before Menu loads, since it hooks the controls of a newly active scene.
    void SetUp() override {
        HostTest::SetUp();
        // Both stands in the first and the last list, and Video in the third and the fourth, so
        // the tests can tell which list takes precedence.
        AddContent("assets/btnManager.yaml", R"(
type: ADList
按钮列表:
  OPPO广告的按钮: [Both]
  不接广告的按钮: [Fire]
  激励广告的按钮: [Video]
  游戏操作的按钮: [Video]
  游戏设置的按钮: [Both, Settings]
)");
        // The button Both sits under an inactive parent, so it is hooked only if the search
        // includes inactive objects.
        AddContent("scenes/Menu.yaml", R"(
- {name: Settings, Button: {}}
- {name: Hidden, active: false, children: [{name: Both, Button: {}}]}
- {name: Sound, Toggle: {}}
- {name: Fire, Button: {}}
- {name: Video, Button: {}}
- {name: Elsewhere, Button: {}}
)");
        AddContent("scenes/Extra.yaml", "- {name: Extra, Button: {}}");
        Build("{name: HX_ADManager, HXADManager: {}, ShowADManager: {}}");
        RunFrames();
        GetWorld().GetScenes().Load("Menu", LoadMode::Single);
        EXPECT_TRUE(RunUntil([&] { return !GetWorld().GetScenes().IsBusy(); }));
        RunFrames();
        // Drops the calls made during the set-up, so that a test starts with an empty record.
        TakeCalls();
    }

    // Raises the click event directly, so it works for inactive buttons too. Only calls made since
    // the last take are returned.
    std::vector<std::string> Press(const std::string& name) {
        for (const Ref<Button>& button : GetWorld().FindAll<Button>(Search::IncludeInactive))
            if (button->GetOwner().Name() == name)
                button->OnClick.Raise();
        return TakeCalls();
    }
};

TEST_F(ButtonHookTest, EachPressAsksForTheAdvertOfTheFirstListThatNamesIt) {
    EXPECT_THAT(Press("Settings"), testing::ElementsAre("ShowADOnSetting"));
    // Both is also in the list that Settings belongs to, but the first list decides.
    EXPECT_THAT(Press("Both"), testing::ElementsAre("ShowOPPO"));
    EXPECT_THAT(Press("Fire"), testing::IsEmpty());
    // Video is in the reward list, which comes before the other list that names it. A press asks
    // for no advert here.
    EXPECT_THAT(Press("Video"), testing::IsEmpty());
    // A button that no list names gets the general advert.
    EXPECT_THAT(Press("Elsewhere"), testing::ElementsAre("ShowADOnAnyWhere"));

    Toggle& sound = *GetWorld().FindByName("Sound")->Find<Toggle>();
    // A toggle asks at each change, on as well as off, hence two calls.
    sound.SetOn(true);
    sound.SetOn(false);
    EXPECT_THAT(TakeCalls(), testing::ElementsAre("ShowADOnAnyWhere", "ShowADOnAnyWhere"));
}

TEST_F(ButtonHookTest, ControlsAreHookedOnceForEachNewActiveSceneOnly) {
    // An additive load leaves Menu as the active scene, so the new button is not hooked and its
    // press is silent.
    GetWorld().GetScenes().Load("Extra", LoadMode::Additive);
    EXPECT_TRUE(RunUntil([&] { return !GetWorld().GetScenes().IsBusy(); }));
    EXPECT_THAT(Press("Extra"), testing::IsEmpty());

    // The manager's own object survives every load, and keeps a single listener.
    Build("{name: Keeper, Button: {}}").KeepAcrossScenes();
    // Keeper is present at each of the three loads. If it were hooked again each time, one press
    // would bring three calls.
    for (int load = 0; load < 3; ++load) {
        GetWorld().GetScenes().Load("Menu", LoadMode::Single);
        EXPECT_TRUE(RunUntil([&] { return !GetWorld().GetScenes().IsBusy(); }));
    }
    EXPECT_THAT(Press("Keeper"), testing::ElementsAre("ShowADOnAnyWhere"));
    // This button is made anew with each load, and the latest one must have its listener.
    EXPECT_THAT(Press("Settings"), testing::ElementsAre("ShowADOnSetting"));
}

TEST_F(HostTest, AnInterstitialThatClosesAtOnceForgetsItsListenersAndAnErrorEndsIt) {
    auto& advert = Build<ShowAdWhenLoaded>("{name: Advert, ShowAdWhenLoaded: {}}");
    int closed = 0;
    int failed = 0;
    advert.OnCloseCallBack.Add(Action(nullptr, [&] { ++closed; }));
    advert.OnFailCallBack.Add(Action(nullptr, [&] { ++failed; }));
    advert.Show();
    // The first Show closes at once, calls the listener and forgets it. The second Show therefore
    // finds nobody to tell, and the count stays at 1.
    advert.Show();
    EXPECT_EQ(closed, 1);

    advert.OnCloseCallBack.Add(Action(nullptr, [&] { ++closed; }));
    // The error calls the fail listener and drops the close listener added just above, so neither
    // Show nor OnClose raises the count afterwards.
    advert.OnError();
    advert.Show();
    advert.OnClose();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(failed, 1);
}

/// A page on this machine that the internet check may ask.
class InternetCheckTest : public WorldTest {
protected:
    // Starts the server here because its address has to be in the settings that the world is built
    // with.
    void Configure(Environment& environment) override {
        server.Get(
            "/", [](const httplib::Request&, httplib::Response& response) { response.set_content("hi", "text/html"); });
        server.Get("/gone", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        // Takes any free port, so the test does not depend on a fixed one. Binding comes before
        // the thread starts, which makes the port known by the time the setting is written.
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        // Waits until the server accepts requests; otherwise an early check could look like a
        // missing connection.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Opens the network for this machine only, which is enough for the address below.
        environment.network = Environment::Network::Loopback;
        environment.settings.push_back(fmt::format("time.probe_url=http://127.0.0.1:{}/{}", port, page));
    }

    void TearDown() override {
        // Stopping makes the listening call return, so that the join can finish. The join itself
        // is required, since destroying a running std::thread ends the program.
        server.stop();
        listener.join();
        WorldTest::TearDown();
    }

    // The part of the address after the slash. It has to be set before Configure builds the
    // address.
    std::string page;
    httplib::Server server;
    int port = 0;
    std::thread listener;
};

TEST_F(InternetCheckTest, TheCheckAsksThePageAndAFailedAnswerIsOffline) {
    const auto& advert = Build<ShowAdWhenLoaded>("{name: Advert, ShowAdWhenLoaded: {}}");
    EXPECT_TRUE(advert.HasInternetConnection());
    EXPECT_THAT(logLines, testing::Contains("Internet Available"));
}

class MissingPageTest : public InternetCheckTest {
    void Configure(Environment& environment) override {
        // Set before the base class runs, because that is where the page goes into the address.
        page = "gone";
        InternetCheckTest::Configure(environment);
    }
};

TEST_F(MissingPageTest, AMissingPageIsOffline) {
    const auto& advert = Build<ShowAdWhenLoaded>("{name: Advert, ShowAdWhenLoaded: {}}");
    EXPECT_FALSE(advert.HasInternetConnection());
    // The server was reached, but an answer of 404 counts as offline, and the log names the
    // status.
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("answered 404")));
}

TEST_F(HostTest, TheInternetCheckIsOfflineWhereTheNetworkMayNotBeUsed) {
    const auto& advert = Build<ShowAdWhenLoaded>("{name: Advert, ShowAdWhenLoaded: {}}");
    // This fixture does not open the network as the one above does, so the check gives false and
    // logs the reason.
    EXPECT_FALSE(advert.HasInternetConnection());
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("no internet")));
}

TEST_F(HostTest, ATimedInterstitialClosesOnRealTimeUnlessItFailed) {
    auto& advert = Build<ShowMediatedAdOnLoad>("{name: Advert, ShowMediatedAdOnLoad: {timeoutLength: 0.5}}");
    int closed = 0;
    advert.OnCloseCallBack.Add(Action(nullptr, [&] { ++closed; }));
    // Stops game time, so only real time can bring the timeout.
    GetWorld().GetClock().SetScale(0);
    advert.Show();
    // The timeout is 0.5 seconds: nothing after 0.45, closed after 0.55.
    RunSeconds(0.45);
    EXPECT_EQ(closed, 0);
    RunSeconds(0.1);
    EXPECT_EQ(closed, 1);
    advert.Show();
    RunSeconds(1);
    // One listener has heard both closings, so this component keeps its listeners, unlike
    // ShowAdWhenLoaded.
    EXPECT_EQ(closed, 2);

    advert.Show();
    RunSeconds(0.2);
    // Fails after 0.2 seconds, which must cancel the running timeout. The full second that follows
    // adds nothing, and only the direct InvokeClose takes the count from 2 to 3.
    advert.OnFail();
    RunSeconds(1);
    advert.InvokeClose();
    EXPECT_EQ(closed, 3);

    // A timeout of 0 still closes the advert, within the frames that follow.
    advert.timeoutLength = 0;
    advert.Show();
    RunFrames();
    EXPECT_EQ(closed, 4);
}

TEST_F(HostTest, TheFinishAdvertIsAskedForAtEachEnable) {
    // Building the object enables it for the first time and makes the first call; switching it off
    // and on makes the second.
    SceneObject& finish = Build("{name: Finish, ShowADOnFinish: {}}");
    finish.SetActive(false);
    finish.SetActive(true);
    EXPECT_THAT(TakeCalls(), testing::ElementsAre("ShowADOnFinish", "ShowADOnFinish"));
}

}
