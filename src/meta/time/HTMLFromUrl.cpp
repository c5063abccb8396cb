#include "meta/time/HTMLFromUrl.h"

#include "engine/net/Http.h"

namespace Taldorin::Services::Impl {

std::string HTMLFromUrl::GetHTML(const std::string& address) {
    const engine::HttpLimits limits{std::chrono::milliseconds(timeOut), CharsLimit, true};
    const engine::HttpReply reply = engine::Http::Fetch(address, limits, policy);
    // A status of 299 counts as a failure, as it always has for this probe.
    if (!reply.error.empty() || reply.status < StatusCodeLowerLimit || reply.status >= StatusCodeUpperLimit)
        return {};
    return reply.body.substr(0, CharsLimit);
}

}
