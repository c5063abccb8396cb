/*
 * Checks how the time is fetched from a server, parsed and used by the game's clocks, with real
 * sockets on loopback. A query loads the probe page first and goes on to the daytime servers only
 * when the page carries its marker; the reply is parsed into a date, on which the protected clock
 * and the day check build. The fixture keeps the server list and the page as plain fields that
 * Configure reads, so a test sets them and then calls Restart. Servers answer from threads of
 * their own, so some tests wait in real time. The parser and the internal timer are tested without
 * a world.
 */
#include "core/storage/SecurePlayerPrefs.h"
#include "engine/platform/Date.h"
#include "meta/time/InternalTimer.h"
#include "meta/time/ParseDateFromServerResponse.h"
#include "meta/time/ProtectedTime.h"
#include "meta/time/ServerTimeChecker.h"
#include "meta/time/ServerTimeTool.h"
#include "meta/time/TimeEvents.h"
#include "support/WorldTest.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace engine;
using namespace Taldorin::TimeTools;
using namespace Taldorin::Services::Impl;
using namespace std::chrono_literals;

namespace {

// Tests edit this line by position, counted from the leading newline: the month is at 10, the day
// at 13 and the label at 38 to 46. A change in its length moves them all.
const std::string NistLine = "\n60000 23-02-25 12:34:56 00 0 0 448.6 UTC(NIST) *\n";

/// A daytime server on this machine that answers every connection the same way until it is stopped.
class DaytimeServer {
public:
    // The socket listens before the thread starts, so a client that connects at once is queued and
    // not refused. The silence is the time that each connection waits for its reply.
    explicit DaytimeServer(std::function<std::string()> reply, std::chrono::milliseconds silence = 0ms)
        : reply(std::move(reply)) {
        listening = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(listening, 8);
        // The port was left at zero, which makes the system pick a free one; this call reads back
        // which it was.
        socklen_t length = sizeof(address);
        ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // The thread uses this object's members, so it starts last, when they are all set, and the
        // destructor has to join it before they go.
        serving = std::thread([this, silence] {
            while (true) {
                const int connection = ::accept(listening, nullptr, nullptr);
                // A closed listening socket makes accept fail, which ends the loop; the flag also
                // ends it when a connection slips in during the stop.
                if (connection < 0 || stopping)
                    break;
                std::this_thread::sleep_for(silence);
                const std::string text = this->reply();
                (void)!::write(connection, text.data(), text.size());
                ::close(connection);
            }
        });
    }

    ~DaytimeServer() {
        // The flag is set before the shutdown, so that the thread finds it set when accept wakes
        // up.
        stopping = true;
        ::shutdown(listening, SHUT_RDWR);
        ::close(listening);
        // The join waits for a reply that is still in its silence, so a slow server can hold up
        // the end of a test by that time.
        serving.join();
    }

    std::string Address() const { return fmt::format("127.0.0.1:{}", port); }

    int port = 0;

private:
    // Runs on the serving thread, once for each connection it answers, so whatever it captures has
    // to outlive this server.
    std::function<std::string()> reply;
    int listening = -1;
    std::atomic<bool> stopping = false;
    std::thread serving;
};

/// A port on this machine where nobody listens.
std::string NobodyThere() {
    // Binding finds a free port and closing gives it up again. The socket never listens, so a
    // connection to that port is refused at once and no test has to wait for a timeout.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
}

/// The game on loopback, with a probe page and the daytime servers that a test names.
class ServerTimeTest : public WorldTest {
protected:
    void Configure(Environment& environment) override {
        environment.network = Environment::Network::Loopback;
        environment.settings.push_back("time.servers=" + servers);
        environment.settings.push_back(fmt::format("time.probe_url=http://127.0.0.1:{}{}", web.port, page));
        environment.settings.push_back("time.probe_marker=schema.org/WebPage");
    }

    void SetUp() override {
        web.server.Get("/home", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content("<html itemtype=\"http://schema.org/WebPage\">", "text/html");
        });
        // The good page has its marker from character 23 on; here 90 spaces stand before the same
        // marker.
        web.server.Get("/late-marker", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(std::string(90, ' ') + "schema.org/WebPage", "text/html");
        });
        // The body is good and 299 still belongs to the success range, so the status alone tells
        // this page from the right one.
        web.server.Get("/odd-status", [](const httplib::Request&, httplib::Response& reply) {
            reply.status = 299;
            reply.set_content("schema.org/WebPage", "text/html");
        });
        web.port = web.server.bind_to_any_port("127.0.0.1");
        web.listener = std::thread([this] { web.server.listen_after_bind(); });
        // Holds the setup until the page server runs, so that no probe meets one that is still
        // starting.
        while (!web.server.is_running())
            std::this_thread::sleep_for(1ms);
        // Comes last because Configure writes the port of the page server into the probe's
        // address.
        WorldTest::SetUp();
    }

    void TearDown() override {
        // Stopping the server makes its listening call return, without which the join below would
        // never end.
        web.server.stop();
        web.listener.join();
        WorldTest::TearDown();
    }

    /// Asks the servers once, as the clock does.
    std::pair<Date, bool> Ask() {
        ServerTimeChecker checker(ServerTimeSettings::Of(GetWorld()));
        std::pair<Date, bool> answer;
        // The callback runs before GetServerTime returns, so the reference to the local answer
        // holds and the pair is filled when it is handed back.
        checker.GetServerTime([&](Date time, bool succeeded) { answer = {time, succeeded}; });
        return answer;
    }

    void SetDeviceTime(Date time) { wallClock.SetUtcTicks(time.Ticks()); }

    /// Queries run on a thread of their own, in real time: frames go on while the test waits for them.
    bool WaitFor(const std::function<bool()>& condition) {
        // At most 400 rounds with a pause of 10 ms, so a condition that never comes true costs a
        // little over four seconds.
        for (int tries = 0; tries < 400 && !condition(); ++tries) {
            RunFrames();
            std::this_thread::sleep_for(10ms);
        }
        // Asked once more after the loop, so that what the last round brought still counts.
        return condition();
    }

    struct {
        httplib::Server server;
        std::thread listener;
        int port = 0;
    } web;
    std::string servers = "127.0.0.1:1";
    std::string page = "/home";
};

// The moment that NistLine tells, its two-digit year 23 read as 2023.
const Date ServerNow = *Date::Of(2023, 2, 25, 12, 34, 56);

}

TEST(ServerTimeParse, RepliesOfOtherShapesOrImpossibleDatesGiveNoTime) {
    const ParseDateFromServerResponse parser;
    EXPECT_EQ(parser.ParseDate(NistLine), ServerNow);
    // The first 47 of the 50 characters still hold the date, the time and the label, yet a reply
    // cut short is no time.
    EXPECT_EQ(parser.ParseDate(NistLine.substr(0, 47)), Date());
    std::string otherFormat = NistLine;
    otherFormat.replace(38, 9, "UTC(ABCD)");
    EXPECT_EQ(parser.ParseDate(otherFormat), Date());
    std::string noMonth = NistLine;
    noMonth.replace(10, 2, "00");
    EXPECT_EQ(parser.ParseDate(noMonth), Date());
    std::string february30 = NistLine;
    // The text keeps the right shape and a day number that other months have, so only a check
    // against the calendar can refuse it.
    february30.replace(13, 2, "30");
    EXPECT_EQ(parser.ParseDate(february30), Date()) << "an impossible date is no time";
}

TEST_F(ServerTimeTest, TheNextServerIsAskedOnlyWhenOneCannotBeReached) {
    DaytimeServer good([] { return NistLine; });
    servers = NobodyThere() + ", " + good.Address();
    Restart();
    EXPECT_EQ(Ask(), std::pair(ServerNow, true));

    // 60 characters are more than a true reply has, so it is the content and not the length that
    // fails.
    DaytimeServer rubbish([] { return std::string(60, '?'); });
    servers = rubbish.Address() + "," + good.Address();
    Restart();
    EXPECT_EQ(Ask(), std::pair(Date(), false)) << "a reached server that talks rubbish ends the query";

    // This server accepts the connection and answers only after three seconds. It counts as
    // reached, so the good server behind it is not asked.
    DaytimeServer silent([] { return NistLine; }, 3s);
    servers = silent.Address() + "," + good.Address();
    Restart();
    // Had the query waited for it, the late reply would have given the time.
    EXPECT_EQ(Ask(), std::pair(Date(), false)) << "a reply that never comes in time is read as nothing";
}

TEST_F(ServerTimeTest, WithoutTheProbesMarkerInTheFirstCharactersNoServerIsAsked) {
    int asked = 0;
    // The comma counts the call before the line is returned, so any connection to the server shows
    // in the total.
    DaytimeServer good([&] { return ++asked, NistLine; });
    servers = good.Address();
    // No handler is set for the last page, so the page server answers it with a 404.
    for (const char* odd : {"/late-marker", "/odd-status", "/missing"}) {
        page = odd;
        Restart();
        EXPECT_EQ(Ask(), std::pair(Date(), false)) << odd;
    }
    EXPECT_EQ(asked, 0);
}

TEST_F(ServerTimeTest, TheClockKeepsTheOffsetOfItsFirstAnswerAndStandsStillAgainstTheDevice) {
    DaytimeServer good([] { return NistLine; });
    servers = good.Address();
    Restart();
    // The device runs five minutes ahead of the server, and the protected clock goes on from the
    // device's time even after the server has answered.
    SetDeviceTime(ServerNow + Span::FromMinutes(5));
    // The first reading starts the query; its answer comes later, while WaitFor runs frames.
    ProtectedTime::GetUTCTime();
    ASSERT_TRUE(WaitFor([] { return ProtectedTime::IsTimeValid(); }));
    // The device clock moved on by the frames that the answer took.
    EXPECT_LT(ProtectedTime::GetUTCTime() - (ServerNow + Span::FromMinutes(5)), Span::FromSeconds(1));

    // Moving the device clock by hours moves the protected clock by nothing but the seconds it counts.
    SetDeviceTime(ServerNow + Span::FromHours(7));
    RunSeconds(3);
    // Three seconds of frames should give about three seconds here, with one second of margin on
    // either side. A clock that followed the device would show nearly seven hours.
    const Span moved = ProtectedTime::GetUTCTime() - (ServerNow + Span::FromMinutes(5));
    EXPECT_GE(moved, Span::FromSeconds(2));
    EXPECT_LE(moved, Span::FromSeconds(4));
}

TEST_F(ServerTimeTest, OfflineTheClockFollowsTheDeviceAndSaysItHasNoServerTime) {
    servers = NobodyThere();
    Restart();
    SetDeviceTime(ServerNow);
    // No frame runs between setting the clock and reading it, so the two can be compared exactly.
    EXPECT_EQ(ProtectedTime::GetUTCTime(), ServerNow);
    RunSeconds(1);
    EXPECT_FALSE(ProtectedTime::IsTimeValid());
    // The missing server time is part of the saved record too, not only of the running clock.
    EXPECT_NE(SecurePlayerPrefs::GetString("ProtectorTimeData").find("<HasServerTime>false</HasServerTime>"),
              std::string::npos);
}

TEST_F(ServerTimeTest, ADayCountsOnlyWhenTheServerAgreesWithTheDevice) {
    Object listener;
    std::vector<HourCheckResult> results;
    // Kept in a variable because the same callback has to be handed to Remove at the end: the
    // event is static, while the results it writes to are local.
    Callback<void(const HourCheckResult&)> record(&listener,
                                                  [&](const HourCheckResult& result) { results.push_back(result); });
    TimeEvents::OnCheckResult.Add(record);

    Date serverTime = ServerNow;
    // The reply is put together anew for each connection, so assigning serverTime changes what the
    // next query hears.
    DaytimeServer server([&] {
        const Span day = serverTime.TimeOfDay();
        return fmt::format("\n60000 {:02}-{:02}-{:02} {:02}:{:02}:{:02} 00 0 0 448.6 UTC(NIST) *\n",
                           serverTime.Year() % 100, serverTime.Month(), serverTime.Day(), day.Hours(), day.Minutes(),
                           day.Seconds());
    });
    servers = server.Address();
    Restart();
    SetDeviceTime(ServerNow);
    Build("{name: Checker, ServerTimeTool: {}}");
    RunFrames(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].DaysPassed, 0);
    const std::string firstSaved = SecurePlayerPrefs::GetString("Local_Time");
    EXPECT_FALSE(firstSaved.empty());

    // The device says three days, the server one: nothing is told, and the day stays unconfirmed.
    SetDeviceTime(ServerNow + Span::FromDays(3));
    // The extra minute carries the server just past one full day, so that the count does not hang
    // on an exact boundary.
    serverTime = ServerNow + Span::FromDays(1) + Span::FromMinutes(1);
    TimeEvents::ForceTimeCheck();
    // Waits for the flag as the sign that the query has ended. Without it the unchanged count
    // below would also hold simply because no answer had come yet.
    WaitFor([&] { return GetWorld().Find<ServerTimeTool>()->IsTamperedWithTime(); });
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(GetWorld().Find<ServerTimeTool>()->IsTamperedWithTime());
    // The old saved time has to stay, because the next check counts its one day from it.
    EXPECT_EQ(SecurePlayerPrefs::GetString("Local_Time"), firstSaved);

    // Both say one day: it counts, and the check is confirmed.
    SetDeviceTime(ServerNow + Span::FromDays(1) + Span::FromMinutes(1));
    TimeEvents::ForceTimeCheck();
    ASSERT_TRUE(WaitFor([&] { return results.size() == 2; }));
    EXPECT_EQ(results[1].DaysPassed, 1);
    EXPECT_TRUE(results[1].TimeSuccesfullChecked);
    EXPECT_FALSE(GetWorld().Find<ServerTimeTool>()->IsTamperedWithTime());
    EXPECT_NE(SecurePlayerPrefs::GetString("Local_Time"), firstSaved);
    TimeEvents::OnCheckResult.Remove(record);
}

TEST(InternalTimerTest, CountsEveryMinuteAndHourAndCatchesUpAfterAStall) {
    InternalTimer timer;
    int minutes = 0, hours = 0;
    timer.OnMinutesPassed.Add(Callback<void(int)>(nullptr, [&](int) { ++minutes; }));
    timer.OnHourPassed.Add(Callback<void(int)>(nullptr, [&](int) { ++hours; }));
    timer.SetEnabled(true);
    // Three hours at 60 frames a second are 648,000 small steps. The totals must be exact, so
    // rounding in the steps may neither lose nor add a minute.
    for (int frame = 0; frame < 3 * 3600 * 60; ++frame)
        timer.UpdateTimer(1.0f / 60);
    EXPECT_EQ(hours, 3);
    EXPECT_EQ(minutes, 180);

    InternalTimer stalled;
    std::vector<int> seconds;
    stalled.OnSecondsPassed.Add(Callback<void(int)>(nullptr, [&](int value) { seconds.push_back(value); }));
    stalled.SetEnabled(true);
    stalled.UpdateTimer(0.5f);
    stalled.UpdateTimer(5);
    // Half a second and then one step of five seconds tell the listener once, with the value 6,
    // and not once for every second missed.
    EXPECT_EQ(seconds, std::vector<int>{6});
}
