#pragma once

#include "engine/net/NetworkPolicy.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// A TCP connection made within the network policy. The name lookup and the connect run on a pool thread while
/// the caller waits for at most the given time; when the wait gives up first, that thread closes the socket that
/// it still makes. Reading blocks the caller for at most its own time.
class TcpClient {
public:
    explicit TcpClient(NetworkPolicy policy) : policy(policy) {}
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;
    ~TcpClient() { Close(); }

    /// False, with the reason in Error, when no connection was made in time.
    bool Connect(const std::string& host, int port, std::chrono::milliseconds wait);
    bool IsConnected() const { return socket >= 0; }

    /// Whether the connection can still carry a stream: a peer may have reset it since it was made, which leaves
    /// an error on the socket. False, with the reason in Error, then and when not connected.
    bool HasStream();

    /// Everything the peer sends until it closes the connection. Nothing, with the reason in Error, when the time
    /// passes first, the reply grows beyond `maxBytes` or reading fails.
    std::optional<std::string> ReadToEnd(std::chrono::milliseconds wait, size_t maxBytes = 64 * 1024);

    void Close();
    const std::string& Error() const { return error; }

private:
    struct Attempt;

    NetworkPolicy policy;
    int socket = -1;
    std::string error;
};

}
