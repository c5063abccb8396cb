/*
 * Checks what the platform services answer, and when. Requests to Device and Social report through
 * callbacks on a later frame, so a test makes its requests, runs frames and then compares what the
 * shared listener has heard, in order. Links are judged at once, and scores must outlast a
 * restart.
 */
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Social.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Keeps the answers that the platform gives it.
class Listener : public Object {
public:
    std::vector<std::string> heard;
};

class PlatformTest : public WorldTest {
protected:
    void Configure(Environment& environment) override { environment.settings.push_back("device.tilt=0.25, 0, -1"); }

    Listener listener;
};

}

TEST_F(PlatformTest, TheDeviceAnswersOnALaterFrameAndTiltsAsSet) {
    Device& device = GetWorld().Get<Device>();
    // With the clock stopped the answer must still come, so its delivery cannot hang on game time.
    GetWorld().GetClock().SetScale(0);
    device.RequestAdvertisingIdentifier(
        Device::IdentifierAnswer(&listener, [&](const std::string& id, bool tracking, const std::string& error) {
            listener.heard.push_back(fmt::format("'{}' {} {}", id, tracking, error.empty() ? "" : "error"));
        }));
    EXPECT_TRUE(listener.heard.empty());
    RunFrames(2);
    EXPECT_THAT(listener.heard, ElementsAre("'' false error"));

    EXPECT_EQ(device.UniqueIdentifier().size(), 32u);
    EXPECT_THAT(device.Acceleration(), IsNear(Vec3(0.25f, 0, -1), 1e-6f));
}

TEST_F(PlatformTest, OnlyWebAndStoreLinksAreOpened) {
    for (const char* link : {"http://example.org/a b", "HTTPS://example.org", "market://details?id=com.a.b"})
        EXPECT_TRUE(Device::IsOpenable(link)) << link;
    // Refused are an empty link, a leading dash, other schemes, a missing scheme, a line break
    // inside a good address, and an address that merely occurs within a command.
    for (const char* link : {"", "-x http://example.org", "file:///etc/passwd", "javascript:alert(1)", "example.org",
                             "http://example.org/\nrm", "sh -c 'http://x'"})
        EXPECT_FALSE(Device::IsOpenable(link)) << link;

    EXPECT_TRUE(GetWorld().Get<Device>().OpenLink("https://example.org")) << "no player: accepted, not followed";
    EXPECT_FALSE(GetWorld().Get<Device>().OpenLink("--help"));
    // The refused link logs one error and the accepted one none.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(PlatformTest, ScoresCountOnlyWhenSignedInAndSurviveARestart) {
    const auto answer = [&](std::string what) {
        return Social::Answer(&listener,
                              [this, what](bool ok) { listener.heard.push_back(what + (ok ? " ok" : " no")); });
    };
    Social& social = GetWorld().Get<Social>();
    // Comes before the sign-in, so it is refused: the best stays 30 although 40 is higher.
    social.ReportScore(40, "endless_tiger", answer("early"));
    social.SignIn(answer("sign in"));
    RunFrames(2);
    social.ReportScore(30, "endless_tiger", answer("first"));
    // A lower score is accepted but leaves the best at 30.
    social.ReportScore(20, "endless_tiger", answer("lower"));
    social.ReportScore(5, "", answer("nameless"));
    RunFrames(2);
    EXPECT_THAT(listener.heard, ElementsAre("early no", "sign in ok", "first ok", "lower ok", "nameless no"));
    EXPECT_EQ(social.BestScore("endless_tiger"), 30);

    Restart();
    EXPECT_TRUE(GetWorld().Get<Social>().IsSignedIn());
    EXPECT_EQ(GetWorld().Get<Social>().BestScore("endless_tiger"), 30);
}
