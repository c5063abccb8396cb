/*
 * Checks the page of other games at two levels: ReadMoreGames is given text directly, then the
 * whole page runs in the menu scene against an HTTP server on this machine. Game writes the
 * banners for both. The server has to be bound before the world is made, because its port goes
 * into the world's settings.
 */
#include "engine/ui/text/Label.h"
#include "services/moregames/AdBannerData.h"
#include "services/moregames/MoreGamesContent.h"
#include "services/moregames/MoreGamesManager.h"
#include "support/WorldTest.h"

#include <httplib.h>
#include <thread>

using namespace engine;
using namespace Taldorin::MoreGames;

namespace {

// The adid is not a number, the name has a tail after a bar and the link holds a raw ampersand, so
// the banners also show how the reader copes: AdID becomes 0 and Name ends before the bar.
std::string Game(const std::string& name, bool featured, const std::string& color = "FFFFFF") {
    return fmt::format(
        "<banner><packed>com.{0}</packed><name>{0}|sub</name><link>market://details?id=com.{0}&x=1</link>"
        "<icon>http://127.0.0.1:1/i</icon><image>http://127.0.0.1:1/p</image><color>{1}</color>"
        "<tcolor>000000</tcolor><adid>oops</adid><featured>{2}</featured><btext>GET {0}</btext>"
        "<text></text></banner>",
        name, color, featured ? 1 : 0);
}

}

TEST(MoreGamesList, GamesAreReadInOrderWithTheirColoursAndEndAtABrokenOne) {
    std::vector<AdBannerData> banners, top;
    // Reading stops at e, whose colour is not hexadecimal, but still succeeds with what came
    // before it: a and b go to top, c and d to banners, and f is not reached.
    ASSERT_TRUE(ReadMoreGames("<list>" + Game("a", true) + Game("c", false) + Game("d", false, "FFF") +
                                  Game("b", true) + Game("e", false, "GGGGGG") + Game("f", false) + "</list>",
                              banners, top));
    ASSERT_EQ(banners.size(), 2u);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].Name, "a");
    EXPECT_EQ(banners[0].MarketLink, "market://details?id=com.c&x=1") << "a bare ampersand is read as one";
    EXPECT_EQ(banners[0].ButtonColor.ToVector(), Vec4(1));
    EXPECT_NEAR(banners[1].ButtonColor.g, 159 / 255.0f, 1e-6) << "three digits give the page's green";
    EXPECT_EQ(banners[0].AdID, 0);
    EXPECT_FALSE(ReadMoreGames("<list><banner>", banners, top));
    EXPECT_EQ(MoreGamesManager::BundleIdOf("/data/user/0/com.a.b/files"), "com.a.b");
    EXPECT_EQ(MoreGamesManager::BundleIdOf("/home/me/.local/share/tanks"), "");
}

namespace {

/// The menu scene against a house advert server on this machine that lists four games.
class MoreGamesPageTest : public WorldTest {
protected:
    // Called from WorldTest::SetUp by way of Restart, so port must already hold the bound number.
    void Configure(Environment& environment) override {
        environment.network = Environment::Network::Loopback;
        environment.settings.push_back(fmt::format("adverts.host=127.0.0.1:{}", port));
        environment.settings.push_back(fmt::format("time.probe_url=http://127.0.0.1:{}/", port));
    }

    void SetUp() override {
        server.Get("/loadmoregames.php", [this](const httplib::Request& request, httplib::Response& response) {
            asked = request.target;
            response.set_content("<games>" + Game("a", true) + Game("c", false) + Game("d", false) + Game("b", true) +
                                     "</games>",
                                 "text/xml");
        });
        server.Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("up", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        // Waits until the listener thread is accepting, so that the world's first request finds a
        // server and a later stop has something to end.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        WorldTest::SetUp();
    }

    void TearDown() override {
        // Stopping makes listen_after_bind return; without it the join would not end.
        server.stop();
        listener.join();
        WorldTest::TearDown();
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;
    std::string asked;
};

}

TEST_F(MoreGamesPageTest, TheFirstOpeningDownloadsTheListAndShowsFeaturedGamesFirstAndLast) {
    LoadScene("GUI");
    MoreGamesManager& page = MoreGamesManager::Instance();
    page.Show();
    // The download takes real time while the world's clock is virtual, so each try also sleeps 10
    // ms; 300 tries allow at least three seconds.
    for (int tries = 0; tries < 300 && !page.IsShowing(); ++tries) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(page.IsShowing());
    EXPECT_EQ(asked, "/loadmoregames.php?bid=&moregamesversion=1");

    std::vector<std::string> names;
    for (const SceneObject* tile : GetWorld().FindByName("Landscape/Games/View/Column")->Children())
        names.push_back(tile->FindChild("Name")->Find<Label>()->Text());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "c", "d", "b"}));
    EXPECT_EQ(GetWorld().FindByName("Landscape/Games/View/Column/First/Message")->Find<Label>()->Text(), "GET a");
}
