/*
 * Runs the house adverts against a small HTTP server in the same process, which records each
 * request and answers with XML or a picture. The server has its own thread, so the shared request
 * list is guarded by a mutex, and the tests wait in real time while frames go on. A case usually
 * sets loadReply, starts or restarts the world, places an advert and then compares the requests,
 * the clock and what is on screen.
 */
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "services/adverts/HouseAdSettings.h"
#include "services/adverts/HouseBanner.h"
#include "services/adverts/tq_interstitial.h"
#include "support/WorldTest.h"

#include <fstream>
#include <httplib.h>
#include <mutex>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// The house advert server, on this machine: it records every request and answers as the test says.
class HouseAdvertTest : public WorldTest {
protected:
    void Configure(Environment& environment) override {
        // The world may reach this machine only, and the host setting sends the adverts to the
        // port that SetUp has already bound.
        environment.network = Environment::Network::Loopback;
        environment.settings.push_back(fmt::format("adverts.host=127.0.0.1:{}", port));
        environment.settings.push_back("adverts.timeout=600");
    }

    void SetUp() override {
        server.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // The lock lives in its own block because Reply below takes the same mutex;
                // holding it until then would block the server's thread for good.
                const std::lock_guard lock(mutex);
                requests.push_back(request.target);
            }
            if (request.path == "/picture.png")
                return response.set_content(Picture(), "image/png");
            response.set_content(Reply(request), "text/xml");
        });
        // Any free port is taken, so tests that run side by side do not collide.
        port = server.bind_to_any_port("127.0.0.1");
        // Listening blocks until the server is stopped, so it needs a thread of its own. The loop
        // below waits until it really runs, or the first request could come too early.
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(1ms);
        // Comes last, since the world's settings need the port number.
        WorldTest::SetUp();
    }

    void TearDown() override {
        // Stop has to come before join, because the thread returns only once listening ends.
        server.stop();
        listener.join();
        WorldTest::TearDown();
    }

    std::string Reply(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        // Only a request that carries "load" gets the test's own reply. Install checks,
        // impressions and clicks get the fixed one.
        return request.has_param("load") ? loadReply
                                         : "<banner><adcounter>4</adcounter><adadmobid>x</adadmobid>"
                                           "<adstageid>y</adstageid><adfbid>z</adfbid>"
                                           "<showadcompany>3,1,2</showadcompany></banner>";
    }

    /// Written in this test's own folder: tests run side by side, and by more than one user.
    std::string Picture() const {
        // The size of 8 by 8 is a mark: a width of 8 on screen later proves that this picture was
        // the one loaded.
        Texture picture(8, 8);
        std::ranges::fill(picture.EditBytes(), 200);
        const auto file = folder / "advert.png";
        picture.SavePng(file);
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    tq_interstitial& Place() {
        return Build<tq_interstitial>(R"(
- name: Advert
  tq_interstitial: {BundleId: com.taldorin.tanks, instImage: Shown/Picture, instcanvas: Shown}
  children:
    - {name: Shown, active: false, Canvas: {}, Box: {Anchor: Fill}, children: [{name: Picture, Box: {Size: 100}, Image: {}}]}
)");
    }

    /// Requests run in real time: frames go on while the test waits for the server.
    bool WaitFor(const std::function<bool()>& condition, int patience = 300) {
        // With the default patience it gives up after 300 rounds of 10 milliseconds, at least 3
        // seconds. The condition is asked once more at the end, so a success in the last round
        // still counts.
        for (int tries = 0; tries < patience && !condition(); ++tries) {
            RunFrames();
            std::this_thread::sleep_for(10ms);
        }
        return condition();
    }

    std::vector<std::string> Requests() {
        // Returns a copy made under the lock, so the caller can read it while the server goes on
        // adding.
        const std::lock_guard lock(mutex);
        return requests;
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;
    std::mutex mutex;
    std::vector<std::string> requests;
    std::string loadReply;
};

}

TEST_F(HouseAdvertTest, TheFirstStartOnlyChecksAndALaterOneShowsTheAdvertAndReportsIt) {
    Place();
    // The fixed reply lists "3,1,2": the first number becomes showadcompany, and all three go into
    // the array.
    ASSERT_TRUE(WaitFor([&] { return HouseAdSettings::showadcompany == 3; }));
    EXPECT_EQ(Requests()[0], "/loadbanner.php?installcheck=1&spotid=&adid=&bid=com.taldorin.tanks&deviceid=");
    EXPECT_EQ(HouseAdSettings::showadcompany, 3);
    EXPECT_EQ(HouseAdSettings::addcomarray.size(), 3u);
    EXPECT_EQ(GetWorld().GetClock().Scale(), 1);

    loadReply = fmt::format("<banner><showadcompany>1</showadcompany><adadmobid/><adstageid/><adfbid/>"
                            "<adcounter>0</adcounter><packed>com.other.game</packed>"
                            "<image>http://127.0.0.1:{}/picture.png</image><spotid>S 1</spotid><adid>7</adid>"
                            "<link>http://127.0.0.1:{}/store</link><showtimeout>30</showtimeout></banner>",
                            port, port);
    // Writes the preferences out before the restart, so the next start can tell that it is not the
    // first.
    GetWorld().Get<Preferences>().Flush();
    Restart();
    tq_interstitial& advert = Place();
    // Four requests in all: the install check from the first start, then the load, the picture and
    // the impression, in that order.
    ASSERT_TRUE(WaitFor([&] { return Requests().size() == 4; })) << Requests().size();
    EXPECT_EQ(Requests()[1], "/loadbanner.php?load=0&bid=com.taldorin.tanks&deviceid=");
    EXPECT_EQ(Requests()[2], "/picture.png");
    // The space in the spot "S 1" must arrive encoded as %20.
    EXPECT_EQ(Requests()[3], "/loadbanner.php?impressieok=1&spotid=S%201&adid=7&bid=com.taldorin.tanks&deviceid=");
    EXPECT_TRUE(GetWorld().FindByName("Shown"));
    // The game's clock stands still while the advert is up, and the click below sets it going
    // again.
    EXPECT_EQ(GetWorld().GetClock().Scale(), 0);
    EXPECT_EQ(advert.instImage->GetSprite()->Picture->Width(), 8);
    // The reply gives the timeout in minutes: 30 becomes 1800 seconds after now.
    EXPECT_EQ(GetWorld().Get<Preferences>().GetInt("tqinstshowtimeout"), HouseAdvert::Now() + 30 * 60);

    advert.clicked();
    ASSERT_TRUE(WaitFor([&] { return Requests().size() == 5 && GetWorld().GetClock().Scale() == 1; }));
    EXPECT_EQ(Requests()[4], "/loadbanner.php?clicked=1&spotid=S%201&adid=7&bid=com.taldorin.tanks&deviceid=");
    RunSeconds(0.1);
    EXPECT_FALSE(GetWorld().FindByName("Shown"));
}

TEST_F(HouseAdvertTest, RubbishRepliesAndForbiddenPicturesLeaveTheGameRunning) {
    GetWorld().Get<Preferences>().SetInt("tqinstsecondtimeneww6", 1);
    // The four bad replies are an empty one, XML that breaks off, 3 MiB of the letter x, and
    // well-formed XML with all fields but one left out.
    for (const std::string& reply : {std::string(), std::string("<banner><packed>"), std::string(3 << 20, 'x'),
                                     std::string("<banner><packed>game</packed></banner>")}) {
        loadReply = reply;
        Restart();
        // Set again after each restart, so that the start counts as a later one and asks for an
        // advert instead of only checking.
        GetWorld().Get<Preferences>().SetInt("tqinstsecondtimeneww6", 1);
        Place();
        const size_t before = Requests().size();
        ASSERT_TRUE(WaitFor([&] { return Requests().size() > before; }));
        // Long enough in real time for any reply to have been read.
        WaitFor([] { return false; }, 40);
        EXPECT_FALSE(GetWorld().FindByName("Shown"));
        EXPECT_EQ(GetWorld().GetClock().Scale(), 1);
    }

    // A picture that is no web address still lets the advert show, with a blank picture.
    loadReply = "<banner><showadcompany>1</showadcompany><adadmobid/><adstageid/><adfbid/><adcounter>0</adcounter>"
                "<packed>game</packed><image>file:///etc/passwd</image><spotid>1</spotid><adid>2</adid>"
                "<link>x</link><showtimeout>0</showtimeout></banner>";
    Restart();
    GetWorld().Get<Preferences>().SetInt("tqinstsecondtimeneww6", 1);
    tq_interstitial& advert = Place();
    ASSERT_TRUE(WaitFor([&] { return static_cast<bool>(GetWorld().FindByName("Shown")); }));
    EXPECT_EQ(advert.instImage->GetSprite()->Picture->Width(), HouseAdvert::PictureWidth);
}

TEST_F(HouseAdvertTest, ABannerShowsItsPictureOnItsScreenOnlyOnceThereIsOne) {
    // The banner below names no bundle, yet its request carries the BundleId of this interstitial,
    // which is therefore placed first.
    Place();
    loadReply = fmt::format("<banner><packed>com.other.game</packed><image>http://127.0.0.1:{}/picture.png</image>"
                            "<spotid>B</spotid><adid>3</adid><link>http://127.0.0.1:{}/store</link></banner>",
                            port, port);
    const auto& banner = Build<tq_banner>(R"(
- name: Banner
  Canvas: {}
  Box: {Anchor: Fill}
  tq_banner: {instImage: Picture}
  children: [{name: Picture, active: false, Box: {Size: 100}, Image: {}}]
)");
    EXPECT_FALSE(GetWorld().FindByName("Banner/Picture")) << "nothing stands on the screen before a picture came";
    ASSERT_TRUE(WaitFor([&] { return static_cast<bool>(GetWorld().FindByName("Banner/Picture")); }));
    EXPECT_EQ(banner.instImage->GetSprite()->Picture->Width(), 8);
    // The interstitial sends requests of its own, so the banner's is looked for anywhere in the
    // list and not at a fixed place.
    EXPECT_THAT(Requests(), testing::Contains(testing::StartsWith("/loadbannerrec.php?load=0&bid=com.taldorin.tanks")));
}
