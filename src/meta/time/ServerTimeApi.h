#pragma once

#include "engine/platform/Date.h"

#include <functional>
#include <string>

namespace engine {
class TcpClient;
}

// The parts of the daytime query, each behind an interface so that a test or another transport can stand in.
namespace Taldorin::Services::Api {

/// Asks the daytime servers in turn; calls back once, before it returns.
class IServerTimeChecker {
public:
    virtual ~IServerTimeChecker() = default;
    virtual void GetServerTime(const std::function<void(engine::Date, bool)>& callback) = 0;
};

/// One server's exchange; the state is "Succes" or what went wrong.
class IServerTime {
public:
    virtual ~IServerTime() = default;
    virtual void GetServerTime(const std::function<void(engine::Date, const std::string&)>& callback) = 0;
};

/// A connection that hands its stream to a callback.
class IConnection {
public:
    virtual ~IConnection() = default;
    virtual const std::string& Error() const = 0;
    virtual bool Connect(const std::function<void(engine::TcpClient&)>& onStream) = 0;
};

class IStreamResponse {
public:
    virtual ~IStreamResponse() = default;
    virtual std::string GetResponse(engine::TcpClient* stream) = 0;
};

class IDateTimeParser {
public:
    virtual ~IDateTimeParser() = default;
    virtual engine::Date ParseDate(const std::string& reply) const = 0;
};

class IInternetConnectivity {
public:
    virtual ~IInternetConnectivity() = default;
    virtual bool HasInternetConnectivity() = 0;
};

class IHTML {
public:
    virtual ~IHTML() = default;
    virtual std::string GetHTML(const std::string& address) = 0;
};

}
