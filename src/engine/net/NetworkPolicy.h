#pragma once

#include "engine/scene/World.h"

struct sockaddr;

namespace engine {

/// Where the run's requests may go, from `Environment::network`: nowhere, to this machine only, or anywhere.
class NetworkPolicy {
public:
    using Network = Environment::Network;

    explicit NetworkPolicy(Network network = Network::Offline) : network(network) {}
    static NetworkPolicy Of(const World& world) { return NetworkPolicy(world.GetEnvironment().network); }

    /// False when no request may leave at all, so that not even a name is looked up.
    bool AllowsAny() const { return network != Network::Offline; }

    /// With Loopback only 127.0.0.0/8 and ::1 are allowed.
    bool Allows(const sockaddr& address) const;

    bool IsLoopbackOnly() const { return network == Network::Loopback; }

private:
    Network network;
};

}
