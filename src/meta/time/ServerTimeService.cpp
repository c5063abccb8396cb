/*
 * Runs one exchange over the collaborators it was given: connect, read, parse, then one
 * synchronous callback with the time and a state text. Whether the internet is there is settled at
 * construction, so GetServerTime does not probe again.
 */
#include "meta/time/ServerTimeService.h"

#include <stdexcept>

namespace Taldorin::Services::Impl {

namespace {

bool Probe(Api::IInternetConnectivity* internetConnectivity) {
    // Checked here since the delegating constructor needs the probe's result before its own body
    // could test the pointer.
    if (!internetConnectivity)
        throw std::invalid_argument("internetConnectivity");
    return internetConnectivity->HasInternetConnectivity();
}

}

ServerTimeService::ServerTimeService(bool hasInternet, std::shared_ptr<Api::IDateTimeParser> dateTimeParser,
                                     std::shared_ptr<Api::IConnection> connection,
                                     std::shared_ptr<Api::IStreamResponse> response)
    : hasInternet(hasInternet), parser(std::move(dateTimeParser)), connection(std::move(connection)),
      response(std::move(response)) {
    if (!parser)
        throw std::invalid_argument("dateTimeParser");
    // The parameter of the same name has been moved from, so the member is what must be tested.
    if (!this->connection)
        throw std::invalid_argument("_connection");
    if (!this->response)
        throw std::invalid_argument("_streamResponse");
}

ServerTimeService::ServerTimeService(Api::IInternetConnectivity* internetConnectivity,
                                     std::shared_ptr<Api::IDateTimeParser> dateTimeParser,
                                     std::shared_ptr<Api::IConnection> connection,
                                     std::shared_ptr<Api::IStreamResponse> response)
    : ServerTimeService(Probe(internetConnectivity), std::move(dateTimeParser), std::move(connection),
                        std::move(response)) {}

void ServerTimeService::GetServerTime(const std::function<void(engine::Date, const std::string&)>& callback) {
    engine::Date time;
    state = Succes;
    if (!hasInternet) {
        state = NoInternetConnectivity;
    } else {
        connection->Connect(
            [&](engine::TcpClient& stream) { time = parser->ParseDate(response->GetResponse(&stream)); });
        // The connection's error alone decides the state; a reply that does not parse still gives
        // Succes, with whatever date the parser returned.
        if (!connection->Error().empty())
            state = connection->Error();
    }
    callback(time, state);
}

}
