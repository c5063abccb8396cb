#pragma once

#include "meta/time/ServerTimeApi.h"

#include <memory>

namespace Taldorin::Services::Impl {

/// One server's daytime exchange: connect, read the reply, parse it.
class ServerTimeService : public Api::IServerTime {
public:
    static constexpr const char* Succes = "Succes";
    static constexpr const char* NoInternetConnectivity = "No Internet Connectivity";

    /// Throws std::invalid_argument, naming the collaborator, for one that is missing.
    ServerTimeService(bool hasInternet, std::shared_ptr<Api::IDateTimeParser> dateTimeParser,
                      std::shared_ptr<Api::IConnection> connection, std::shared_ptr<Api::IStreamResponse> response);

    /// The same, with the probe run now.
    ServerTimeService(Api::IInternetConnectivity* internetConnectivity,
                      std::shared_ptr<Api::IDateTimeParser> dateTimeParser,
                      std::shared_ptr<Api::IConnection> connection, std::shared_ptr<Api::IStreamResponse> response);

    void GetServerTime(const std::function<void(engine::Date, const std::string&)>& callback) override;

private:
    bool hasInternet = false;
    std::shared_ptr<Api::IDateTimeParser> parser;
    std::shared_ptr<Api::IConnection> connection;
    std::shared_ptr<Api::IStreamResponse> response;
    std::string state;
};

}
