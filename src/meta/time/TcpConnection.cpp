/*
 * Connects to one server and lends the open client to a callback, keeping a message when either
 * step fails.
 */
#include "meta/time/TcpConnection.h"

namespace Taldorin::Services::Impl {

TcpConnection::TcpConnection(std::string hostName, int port, int waitMilliseconds, engine::NetworkPolicy policy)
    : hostName(std::move(hostName)), port(port), wait(waitMilliseconds), client(policy) {}

bool TcpConnection::Connect(const std::function<void(engine::TcpClient&)>& onStream) {
    if (!client.Connect(hostName, port, std::chrono::milliseconds(wait)) || !client.IsConnected()) {
        error = FailedToConnectMessage;
        return false;
    }
    if (!client.HasStream()) {
        error = NoStreamMessage;
        return false;
    }
    // The callback gets a reference to the member client, which lives only as long as this
    // connection.
    onStream(client);
    return true;
}

}
