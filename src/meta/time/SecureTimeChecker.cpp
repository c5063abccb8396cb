/*
 * Asks the configured servers in turn, blocking on each exchange, and returns at the first reply
 * that parses strictly. Nothing is kept between calls.
 */
#include "meta/time/SecureTimeChecker.h"

#include "engine/base/Log.h"
#include "meta/time/ParseDateFromServerResponse.h"
#include "meta/time/StreamResponse.h"
#include "meta/time/TcpConnection.h"

namespace Taldorin::Utility {

using namespace Services::Impl;

engine::Date SecureTimeChecker::GetNISTDate(const ServerTimeSettings& settings) {
    for (const ServerTimeSettings::Server& server : settings.servers) {
        TcpConnection connection(server.host, server.port ? server.port : ServerTimeChecker::DefaultPort,
                                 ServerTimeChecker::DefaultServerTimeOut, settings.policy);
        std::string reply;
        // When the connection fails before the callback runs, reply stays empty, and ParseStrictly
        // rejects it like any other text that is too short.
        connection.Connect([&](engine::TcpClient& stream) { reply = StreamResponse().GetResponse(&stream); });
        engine::LogInfo("{}: {}", server.host, reply);
        if (const std::optional<engine::Date> time = ParseDateFromServerResponse::ParseStrictly(reply)) {
            engine::LogInfo("{}", time->ToText(engine::Date::Order::DayFirst));
            return *time;
        }
    }
    return {};
}

}
