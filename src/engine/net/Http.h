#pragma once

#include "engine/net/NetworkPolicy.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/System.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

/// HTTP GET requests over http and https only, redirects included, within the network policy and within their
/// limits, so that every request ends. Requests run on worker threads and are handed back at the start of a later
/// frame; the blocking form runs on the caller's thread.
class Http : public System {
public:
    explicit Http(World& world);
    ~Http() override;

    std::shared_ptr<WebRequest> Get(std::string url, HttpLimits limits = {});

    /// Blocks the caller until the reply is in or the limits are reached.
    static HttpReply Fetch(const std::string& url, const HttpLimits& limits, const NetworkPolicy& policy,
                           const std::atomic<bool>* cancelled = nullptr);

    const NetworkPolicy& Policy() const { return policy; }

    void Run(Phase phase) override;
    void OnQuit() override { Shut(); }

private:
    struct Job {
        std::shared_ptr<WebRequest> request;
        HttpLimits limits;
        std::int64_t frame = 0;
        HttpReply reply;
        bool finished = false;
    };

    void Work();
    void Shut();

    World& world;
    NetworkPolicy policy;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<Job>> waiting;
    std::vector<std::shared_ptr<Job>> jobs;
    std::vector<std::thread> workers;
    bool shutting = false;
    std::atomic<bool> cancelled = false;
};

}
