/*
 * Exercises web requests and raw TCP connections against servers that the tests start on the
 * loopback interface, each on its own thread. HttpTest has a real HTTP server with one path for
 * each behaviour, while Peer accepts a single connection and treats it in one chosen manner. The
 * timings depend on each other: a client's limit is set shorter than the server's delay, so that a
 * pass shows the client gave up by itself. The policy tests try addresses that must be refused.
 */
#include "engine/net/Http.h"
#include "engine/net/TcpClient.h"
#include "support/WorldTest.h"

#include <atomic>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace engine;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

const NetworkPolicy Loopback(Environment::Network::Loopback);

/// A web server on this machine with a page, a big one, a slow one and a redirect out of the web.
class HttpTest : public WorldTest {
protected:
    // The world's own Http service is held to the loopback interface as well, not only the direct
    // calls to Fetch.
    void Configure(Environment& environment) override { environment.network = Environment::Network::Loopback; }

    void SetUp() override {
        WorldTest::SetUp();
        server.Get("/hello",
                   [](const httplib::Request&, httplib::Response& reply) { reply.set_content("hi", "text/plain"); });
        server.Get("/big", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(std::string(100'000, 'x'), "text/plain");
        });
        // Sleeps longer than the 600 ms within which the test on limits expects the client to be
        // back.
        server.Get("/slow", [](const httplib::Request&, httplib::Response& reply) {
            std::this_thread::sleep_for(700ms);
            reply.set_content("late", "text/plain");
        });
        server.Get("/away", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_redirect("file:///etc/hostname");
        });
        // The system picks a free port, so runs side by side do not clash. Binding is a step of
        // its own because the port has to be known before the thread starts to listen.
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        // Stopping a server that has not begun to listen does nothing.
        while (!server.is_running())
            std::this_thread::sleep_for(1ms);
    }

    void TearDown() override {
        // The thread sits in the listen call until the server is stopped, so joining first would
        // wait for ever.
        server.stop();
        listener.join();
        WorldTest::TearDown();
    }

    std::string Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

    httplib::Server server;
    std::thread listener;
    int port = 0;
};

/// A listener on this machine that answers each connection in one way.
class Peer {
public:
    enum class Manner { Answers, SendsRubbish, StaysSilent, Resets };

    // Binds and listens before the thread starts, so a client can connect as soon as the
    // constructor returns, even if accept has not been reached. The thread reads the members,
    // which are set by then.
    explicit Peer(Manner manner) {
        listening = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, which asks the system for a free one; getsockname then tells which it
        // was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(listening, 1);
        socklen_t length = sizeof(address);
        ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        serving = std::thread([this, manner] {
            const int connection = ::accept(listening, nullptr, nullptr);
            // Accept fails when the destructor shuts the socket without a client having come. The
            // flag is set here too, so that a loop waiting for it ends.
            if (connection < 0) {
                closed = true;
                return;
            }
            if (manner == Manner::Answers)
                Write(connection, "\n60000 23-02-25 12:34:56 00 0 0 448.6 UTC(NIST) *\n");
            else if (manner == Manner::SendsRubbish)
                Write(connection, std::string(300, '\x7f'));
            else if (manner == Manner::Resets) {
                // Lingering for zero seconds makes close drop the connection with a reset instead
                // of the usual orderly end.
                const linger abrupt{1, 0};
                ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &abrupt, sizeof(abrupt));
            } else
                std::this_thread::sleep_for(800ms);
            ::close(connection);
            // Set after the close, so whoever sees the flag knows that the end or the reset is
            // already on its way.
            closed = true;
        });
    }

    /// A client that never came leaves the peer waiting in accept: shutting the listening socket ends that wait, so
    /// a failed connect fails its test instead of hanging it.
    ~Peer() {
        ::shutdown(listening, SHUT_RDWR);
        // The thread still uses the listening socket in accept, so it has to be finished before
        // that descriptor is closed.
        serving.join();
        ::close(listening);
    }

    int port = 0;
    /// Set once the peer has closed the connection.
    std::atomic<bool> closed = false;

private:
    // The (void)! takes the result of write, which compilers may otherwise warn about when it is
    // ignored.
    static void Write(int connection, const std::string& text) { (void)!::write(connection, text.data(), text.size()); }

    int listening = -1;
    std::thread serving;
};

}

TEST_F(HttpTest, ARequestIsHandedBackOnALaterFrame) {
    const auto request = GetWorld().Get<Http>().Get(Url("/hello"));
    // Gives the transfer time to finish while no frame runs. The request must not count as done
    // yet, since results are handed over during a frame.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(RunUntil([&] { return request->IsDone(); }, 5));
    EXPECT_TRUE(request->Reply().Succeeded());
    EXPECT_EQ(request->Text(), "hi");
    EXPECT_EQ(request->Reply().status, 200);
}

TEST_F(HttpTest, EveryRequestEndsWithinItsLimits) {
    const HttpReply big = Http::Fetch(Url("/big"), {10s, 1000}, Loopback);
    // The page has 100,000 bytes. Over the limit the whole reply is an error with an empty body,
    // not a shortened page.
    EXPECT_THAT(big.error, HasSubstr("longer than 1000 bytes"));
    EXPECT_THAT(big.body, IsEmpty());
    EXPECT_EQ(Http::Fetch(Url("/big"), {10s, 200'000}, Loopback).body.size(), 100'000u);
    // With the third value set, reaching the limit is no error: the first 80 bytes are kept and
    // the reply succeeds.
    const HttpReply start = Http::Fetch(Url("/big"), {10s, 80, true}, Loopback);
    EXPECT_TRUE(start.Succeeded()) << start.error;
    EXPECT_EQ(start.body, std::string(80, 'x'));

    const auto began = std::chrono::steady_clock::now();
    EXPECT_FALSE(Http::Fetch(Url("/slow"), {200ms}, Loopback).Succeeded());
    // The server needs 700 ms for its answer, so returning within 600 shows that the limit of 200
    // ended the request.
    EXPECT_LT(std::chrono::steady_clock::now() - began, 600ms);

    // The server redirects this to a file on the disk, which must be neither followed nor
    // returned.
    const HttpReply away = Http::Fetch(Url("/away"), {}, Loopback);
    EXPECT_FALSE(away.error.empty()) << "a redirect leads only to http or https";
    EXPECT_THAT(away.body, IsEmpty());
}

TEST_F(HttpTest, ThePolicyKeepsRequestsOnThisMachineOrAtHome) {
    // Offline refuses even the loopback server that the other tests reach.
    EXPECT_THAT(Http::Fetch(Url("/hello"), {}, NetworkPolicy(Environment::Network::Offline)).error,
                HasSubstr("switched off"));
    // A private address is still not this machine, so the loopback policy refuses it.
    EXPECT_THAT(Http::Fetch("http://10.1.2.3/", {2s}, Loopback).error, HasSubstr("policy"));
    EXPECT_THAT(Http::Fetch("file:///etc/hostname", {}, Loopback).error, testing::Not(IsEmpty()));
}

TEST(TcpClientTest, ReadsWhatAPeerSendsWithinTheTime) {
    struct Case {
        Peer::Manner manner;
        // Empty when the peer neither sends nor closes in time, which differs from an empty text.
        std::optional<std::string> reply;
    };
    for (const Case& each :
         {Case{Peer::Manner::Answers, "\n60000 23-02-25 12:34:56 00 0 0 448.6 UTC(NIST) *\n"},
          Case{Peer::Manner::SendsRubbish, std::string(300, '\x7f')}, Case{Peer::Manner::StaysSilent, std::nullopt}}) {
        Peer peer(each.manner);
        TcpClient client(Loopback);
        ASSERT_TRUE(client.Connect("127.0.0.1", peer.port, 2000ms)) << client.Error();
        // The first two peers close after writing, which ends the read. The silent one holds the
        // connection open for 800 ms, so there the 300 ms run out.
        EXPECT_EQ(client.ReadToEnd(300ms), each.reply);
    }
}

TEST(TcpClientTest, AConnectionThatThePeerResetHasNoStream) {
    Peer answering(Peer::Manner::Answers);
    TcpClient client(Loopback);
    ASSERT_TRUE(client.Connect("127.0.0.1", answering.port, 2000ms));
    EXPECT_TRUE(client.HasStream()) << "a peer that has said all and closed still leaves its words to read";
    EXPECT_TRUE(client.ReadToEnd(300ms).has_value());

    Peer resetting(Peer::Manner::Resets);
    // The same client is used again for a second peer without a Close in between.
    ASSERT_TRUE(client.Connect("127.0.0.1", resetting.port, 2000ms));
    while (!resetting.closed)
        std::this_thread::sleep_for(1ms);
    // The peer has closed, but its reset still has to reach the client's socket.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(client.HasStream());
    EXPECT_THAT(client.Error(), HasSubstr("reset"));
    client.Close();
    EXPECT_FALSE(client.HasStream());
}

TEST(TcpClientTest, ConnectsOnlyWhereThePolicyAllows) {
    Peer peer(Peer::Manner::Answers);
    TcpClient offline(NetworkPolicy(Environment::Network::Offline));
    EXPECT_FALSE(offline.Connect("127.0.0.1", peer.port, 500ms));
    EXPECT_THAT(offline.Error(), HasSubstr("switched off"));

    TcpClient loopback(Loopback);
    EXPECT_FALSE(loopback.Connect("10.1.2.3", 13, 500ms));
    EXPECT_THAT(loopback.Error(), HasSubstr("policy"));
    // The peer could be reached all along, so the refusal of the offline client came from its
    // policy.
    EXPECT_TRUE(loopback.Connect("127.0.0.1", peer.port, 500ms));
}

TEST(TcpClientTest, ANameThatCannotBeFoundFailsWithinTheWait) {
    TcpClient client(Loopback);
    const auto start = std::chrono::steady_clock::now();
    // Names under .invalid are reserved and do not resolve, so the lookup itself has to fail,
    // within the wait of 1000 ms; the check below allows 500 more.
    EXPECT_FALSE(client.Connect("no-such-host.invalid", 13, 1000ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
    EXPECT_THAT(client.Error(), HasSubstr("no-such-host.invalid"));
    EXPECT_FALSE(client.IsConnected());
}
