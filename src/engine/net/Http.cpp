/*
 * Runs HTTP GETs through libcurl, on the caller's thread with Fetch or queued with Get. Get puts a
 * job in both `waiting` and `jobs`; a worker takes it from `waiting`, calls Fetch and stores the
 * reply in the job, and Run later moves that reply into the request during the Input phase.
 * `mutex` guards both lists, the job's result and `shutting`, while `cancelled` is atomic because
 * Progress reads it in the middle of a transfer.
 */
#include "engine/net/Http.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <curl/curl.h>

namespace engine {

namespace {

constexpr int WorkerCount = 2;
constexpr long MostRedirects = 5;

struct Transfer {
    const NetworkPolicy* policy = nullptr;
    size_t maxBytes = 0;
    bool cutAtLimit = false;
    std::string body;
    bool tooLarge = false;
    bool refused = false;
    const std::atomic<bool>* cancelled = nullptr;
};

// A non-zero return makes curl abort the transfer, which is how Shut ends a request that is still
// running.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& transfer = *static_cast<Transfer*>(user);
    return transfer.cancelled && *transfer.cancelled ? 1 : 0;
}

// Curl takes any return other than the byte count it passed as a failure and ends the transfer, so
// 0 stops it at the limit. A body of exactly `maxBytes` still fits.
size_t Append(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    if (transfer.body.size() + size * count > transfer.maxBytes) {
        // With a limit of 10, 8 bytes held and 5 arriving, the first 2 are kept.
        if (transfer.cutAtLimit)
            transfer.body.append(data, transfer.maxBytes - transfer.body.size());
        transfer.tooLarge = true;
        return 0;
    }
    transfer.body.append(data, size * count);
    return size * count;
}

/// Every connection, also after a redirect or to a proxy, is checked against the policy before it is opened.
curl_socket_t OpenSocket(void* user, curlsocktype, curl_sockaddr* address) {
    auto& transfer = *static_cast<Transfer*>(user);
    if (!transfer.policy->Allows(address->addr)) {
        transfer.refused = true;
        return CURL_SOCKET_BAD;
    }
    return socket(address->family, address->socktype, address->protocol);
}

void StartCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}

Http::Http(World& world) : world(world), policy(NetworkPolicy::Of(world)) {}

Http::~Http() {
    Shut();
}

HttpReply Http::Fetch(const std::string& url, const HttpLimits& limits, const NetworkPolicy& policy,
                      const std::atomic<bool>* cancelled) {
    HttpReply reply;
    if (!policy.AllowsAny()) {
        reply.error = "The network is switched off";
        return reply;
    }
    StartCurl();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    Transfer transfer{&policy, limits.maxBytes};
    transfer.cancelled = cancelled;
    transfer.cutAtLimit = limits.cutAtLimit;
    // Curl reads a timeout of 0 as no timeout, so zero or negative limits become 1 ms.
    const long milliseconds = static_cast<long>(std::max<std::int64_t>(1, limits.timeout.count()));
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, MostRedirects);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, milliseconds);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    // This fails early when the server announces a longer body, so it is left out where a cut body
    // is wanted.
    if (!limits.cutAtLimit)
        curl_easy_setopt(curl.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl.get(), CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
    curl_easy_setopt(curl.get(), CURLOPT_OPENSOCKETDATA, &transfer);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &transfer);
    // Without this curl does not call Progress.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    // A proxy on this machine would pass OpenSocket's check and could still forward the request
    // elsewhere, so proxies are turned off, also those set in the environment.
    if (policy.IsLoopbackOnly())
        curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");

    const CURLcode result = curl_easy_perform(curl.get());
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    // A status such as 404 sets no error: curl returns CURLE_OK and the body is kept. A cut reply
    // ends in the write error that Append's 0 causes, so its error is left empty.
    if (transfer.refused)
        reply.error = "The network policy does not let the request reach that address";
    else if (transfer.tooLarge && limits.cutAtLimit)
        reply.error.clear();
    else if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        reply.error = fmt::format("The reply is longer than {} bytes", limits.maxBytes);
    else if (result != CURLE_OK)
        reply.error = curl_easy_strerror(result);
    reply.body = reply.error.empty() ? std::move(transfer.body) : std::string();
    return reply;
}

std::shared_ptr<WebRequest> Http::Get(std::string url, HttpLimits limits) {
    auto job = std::make_shared<Job>();
    job->request = std::make_shared<WebRequest>(std::move(url));
    job->limits = limits;
    job->frame = world.GetClock().FrameCount();
    {
        const std::lock_guard lock(mutex);
        if (workers.empty())
            for (int index = 0; index < WorkerCount; ++index)
                workers.emplace_back([this] { Work(); });
        waiting.push_back(job);
        jobs.push_back(job);
    }
    wake.notify_one();
    return job->request;
}

void Http::Work() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return shutting || !waiting.empty(); });
            if (shutting)
                return;
            job = waiting.front();
            waiting.pop_front();
        }
        // The lock is not held here, so Get and Run need not wait for the network.
        HttpReply reply = Fetch(job->request->Url(), job->limits, policy, &cancelled);
        const std::lock_guard lock(mutex);
        job->reply = std::move(reply);
        job->finished = true;
    }
}

void Http::Run(Phase phase) {
    if (phase != Phase::Input)
        return;
    const std::int64_t frame = world.GetClock().FrameCount();
    const std::lock_guard lock(mutex);
    std::erase_if(jobs, [&](const std::shared_ptr<Job>& job) {
        // A request made in frame 7 is handed over in frame 8 at the earliest, even when its reply
        // is already in.
        if (!job->finished || job->frame >= frame)
            return false;
        job->request->reply = std::move(job->reply);
        job->request->done = true;
        if (!job->request->reply.error.empty())
            LogWarning("GET {} failed: {}", job->request->Url(), job->request->reply.error);
        return true;
    });
}

void Http::Shut() {
    {
        // The flag is set under the lock, so a worker between testing the condition and falling
        // asleep cannot miss the wake-up.
        const std::lock_guard lock(mutex);
        shutting = true;
        cancelled = true;
    }
    wake.notify_all();
    for (std::thread& worker : workers)
        worker.join();
    // OnQuit and the destructor both come here; with the list empty the second call joins nothing.
    workers.clear();
}

}
