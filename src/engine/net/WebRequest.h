#pragma once

#include "engine/scene/Routine.h"

#include <chrono>
#include <memory>
#include <string>

namespace engine {

class Texture;

/// What an HTTP request may take: it always ends within the time, and a longer reply is a failure.
struct HttpLimits {
    std::chrono::milliseconds timeout{10'000};
    size_t maxBytes = 4 << 20;
    /// Keeps the first `maxBytes` of a longer reply and stops reading there, as a probe of a page wants.
    bool cutAtLimit = false;
};

struct HttpReply {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Empty when the request went through, whatever its status: a status of 400 or more is no error here.
    std::string error;

    bool Succeeded() const { return error.empty() && status >= 200 && status <= 299; }
};

/// A GET request that runs off the main thread. It is done at the start of a later frame than the one that made it,
/// and a routine can wait for it with `co_await Done(request)`.
class WebRequest : public Operation {
public:
    explicit WebRequest(std::string url) : url(std::move(url)) {}

    bool IsDone() const override { return done; }
    const std::string& Url() const { return url; }

    /// Filled when done.
    const HttpReply& Reply() const { return reply; }
    const std::string& Text() const { return reply.body; }

    /// The body as a picture in PNG or JPEG; null when it is none, or the request failed.
    std::unique_ptr<Texture> DecodePicture() const;

private:
    friend class Http;

    std::string url;
    HttpReply reply;
    bool done = false;
};

}
