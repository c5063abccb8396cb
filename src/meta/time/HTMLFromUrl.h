#pragma once

#include "engine/net/NetworkPolicy.h"
#include "meta/time/ServerTimeApi.h"

namespace Taldorin::Services::Impl {

/// Fetches the first characters of a web page, for the connectivity probe.
class HTMLFromUrl : public Api::IHTML {
public:
    static constexpr int TimeOut = 2000;
    static constexpr int StatusCodeLowerLimit = 200;
    static constexpr int StatusCodeUpperLimit = 299;
    static constexpr size_t CharsLimit = 80;

    explicit HTMLFromUrl(engine::NetworkPolicy policy, int timeOut = TimeOut) : policy(policy), timeOut(timeOut) {}

    /// The page's first characters; empty for a status outside 200 to 298 or any failure.
    std::string GetHTML(const std::string& address) override;

private:
    engine::NetworkPolicy policy;
    int timeOut = TimeOut;
};

}
