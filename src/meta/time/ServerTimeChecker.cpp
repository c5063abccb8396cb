/*
 * Reads the server list and probe settings, then queries the servers through one ServerTimeService
 * each. Of splits and checks the list, the constructor runs the probe and keeps its result, and
 * GetServerTime walks the list in order with that result. The working flag both guards against
 * overlapping calls and stops the loop once an outcome is known.
 */
#include "meta/time/ServerTimeChecker.h"

#include "engine/content/Settings.h"
#include "engine/scene/World.h"
#include "meta/time/HTMLFromUrl.h"
#include "meta/time/InternetConnectivity.h"
#include "meta/time/ParseDateFromServerResponse.h"
#include "meta/time/ServerTimeService.h"
#include "meta/time/StreamResponse.h"
#include "meta/time/TcpConnection.h"

#include <charconv>
#include <stdexcept>

namespace Taldorin::Services::Impl {

namespace {

constexpr int LargestPort = 65535;

ServerTimeSettings::Server ReadServer(std::string_view written) {
    const auto trim = [](std::string_view text) {
        // isspace is undefined for negative char values, hence the cast.
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
            text.remove_prefix(1);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.remove_suffix(1);
        return text;
    };
    written = trim(written);
    ServerTimeSettings::Server server{std::string(written), 0};
    // The last colon splits host from port: "host:1300" gives "host" and 1300, while without a
    // colon the port stays 0.
    if (const size_t colon = written.rfind(':'); colon != written.npos) {
        const std::string_view port = written.substr(colon + 1);
        const auto [end, failure] = std::from_chars(port.data(), port.data() + port.size(), server.port);
        // The end check refuses text after the number, as in "13x". Port 0 is refused because it
        // stands for no port given.
        if (failure != std::errc() || end != port.data() + port.size() || server.port < 1 || server.port > LargestPort)
            throw std::invalid_argument(fmt::format("time.servers: '{}' has no port of 1 to {}", written, LargestPort));
        server.host = std::string(written.substr(0, colon));
    }
    if (server.host.empty())
        throw std::invalid_argument(fmt::format("time.servers: '{}' names no host", written));
    return server;
}

}

ServerTimeSettings ServerTimeSettings::Of(const engine::World& world) {
    const engine::Settings& values = world.GetSettings();
    ServerTimeSettings settings;
    const std::string& servers = values.Text("time.servers");
    for (size_t start = 0; start <= servers.size();) {
        // For "a,,b" the ends found are 1, 2 and then 4, the size: a is added, the empty piece
        // skipped, b added, and start becomes 5, which ends the loop.
        const size_t comma = std::min(servers.find(',', start), servers.size());
        if (comma > start)
            settings.servers.push_back(ReadServer(std::string_view(servers).substr(start, comma - start)));
        start = comma + 1;
    }
    settings.probeUrl = values.Text("time.probe_url");
    settings.probeMarker = values.Text("time.probe_marker");
    settings.policy = engine::NetworkPolicy::Of(world);
    return settings;
}

ServerTimeChecker::ServerTimeChecker(ServerTimeSettings given, int waitMilliseconds, int port)
    : settings(std::move(given)), port(port), wait(waitMilliseconds) {
    // With no network allowed or no probe address, hasInternet stays false.
    if (!settings.policy.AllowsAny() || settings.probeUrl.empty())
        return;
    InternetConnectivity probe(std::make_shared<HTMLFromUrl>(settings.policy), settings.probeUrl, settings.probeMarker);
    hasInternet = probe.HasInternetConnectivity();
}

void ServerTimeChecker::GetServerTime(const std::function<void(engine::Date, bool)>& callback) {
    if (working)
        throw std::logic_error("ServerTimeChecker is already working, wait for the callback before calling it again");
    working = true;
    size_t answers = 0;
    const size_t count = settings.servers.size();
    for (size_t index = 0; index < count && working; ++index) {
        const ServerTimeSettings::Server& server = settings.servers[index];
        ServerTimeService service(
            hasInternet, std::make_shared<ParseDateFromServerResponse>(),
            std::make_shared<TcpConnection>(server.host, server.port ? server.port : port, wait, settings.policy),
            std::make_shared<StreamResponse>());
        service.GetServerTime([&](engine::Date time, const std::string& state) {
            ++answers;
            // The state is compared as text, so this class's Succes and that of ServerTimeService
            // must stay equal.
            if (state == Succes) {
                working = false;
                callback(time, time != engine::Date());
            } else if (answers == count) {
                // Each service calls back once, so answers reaches count at the last server, and
                // failure is reported there.
                working = false;
                callback(time, false);
            }
        });
    }
    // Still set when the list is empty: no service ran, yet the caller is owed its one callback.
    if (working) {
        working = false;
        callback(engine::Date(), false);
    }
}

}
