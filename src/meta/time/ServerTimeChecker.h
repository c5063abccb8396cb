#pragma once

#include "engine/net/NetworkPolicy.h"
#include "meta/time/ServerTimeApi.h"

#include <memory>
#include <vector>

namespace engine {
class World;
}

namespace Taldorin::Services::Impl {

/// Which daytime servers to ask, in order, and how to tell first that the internet is there at all. They come from
/// the settings `time.servers` (host or host:port, comma-separated), `time.probe_url` and `time.probe_marker`.
struct ServerTimeSettings {
    struct Server {
        std::string host;
        /// 0 takes the checker's port.
        int port = 0;
    };

    std::vector<Server> servers;
    std::string probeUrl;
    std::string probeMarker;
    engine::NetworkPolicy policy;

    /// Throws std::invalid_argument, naming the setting, for a server that cannot be read.
    static ServerTimeSettings Of(const engine::World& world);
};

/// Asks the daytime servers one after another until one answers. The connectivity probe runs once, when the checker
/// is made, and a checker made offline answers every query with a failure without touching the network.
class ServerTimeChecker : public Api::IServerTimeChecker {
public:
    static constexpr int DefaultPort = 13;
    static constexpr int DefaultServerTimeOut = 2000;
    static constexpr const char* Succes = "Succes";

    explicit ServerTimeChecker(ServerTimeSettings settings, int waitMilliseconds = DefaultServerTimeOut,
                               int port = DefaultPort);

    /// Calls back once, before it returns: the time and true, or the empty date and false. Throws
    /// std::logic_error when called from its own callback.
    void GetServerTime(const std::function<void(engine::Date, bool)>& callback) override;

    bool HasInternet() const { return hasInternet; }

private:
    ServerTimeSettings settings;
    int port = DefaultPort;
    int wait = DefaultServerTimeOut;
    bool hasInternet = false;
    bool working = false;
};

}
