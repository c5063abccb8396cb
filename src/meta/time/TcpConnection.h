#pragma once

#include "engine/net/NetworkPolicy.h"
#include "engine/net/TcpClient.h"
#include "meta/time/ServerTimeApi.h"

namespace Taldorin::Services::Impl {

/// A TCP connection to one server, made within a wait that the name lookup counts towards.
class TcpConnection : public Api::IConnection {
public:
    static constexpr const char* FailedToConnectMessage = "Failed to connect";
    static constexpr const char* NoStreamMessage = "Couldn't get a network stream";

    TcpConnection(std::string hostName, int port, int waitMilliseconds, engine::NetworkPolicy policy);

    const std::string& Error() const override { return error; }

    /// True when connected and the stream was handed on. A connection that the server reset before its stream
    /// was taken counts as none.
    bool Connect(const std::function<void(engine::TcpClient&)>& onStream) override;

private:
    std::string hostName;
    int port = 0;
    int wait = 0;
    engine::TcpClient client;
    std::string error;
};

}
