/*
 * Decides from a socket address alone whether a connection may be opened, so names must be
 * resolved first.
 */
#include "engine/net/NetworkPolicy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace engine {

namespace {

bool IsLoopback(const in_addr& address) {
    return (ntohl(address.s_addr) >> 24) == 127;
}

}

bool NetworkPolicy::Allows(const sockaddr& address) const {
    if (network == Network::Open)
        return true;
    if (network == Network::Offline)
        return false;
    if (address.sa_family == AF_INET)
        return IsLoopback(reinterpret_cast<const sockaddr_in&>(address).sin_addr);
    if (address.sa_family != AF_INET6)
        return false;
    const in6_addr& six = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    if (IN6_IS_ADDR_LOOPBACK(&six))
        return true;
    if (!IN6_IS_ADDR_V4MAPPED(&six))
        return false;
    in_addr four;
    std::memcpy(&four, &six.s6_addr[12], sizeof(four));
    return IsLoopback(four);
}

}
