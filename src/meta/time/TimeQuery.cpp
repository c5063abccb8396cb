/*
 * Runs one daytime query at a time and passes its answer back through state guarded by a mutex.
 * Start claims the running flag and launches the query; the owner collects the answer later with
 * Take.
 */
#include "meta/time/TimeQuery.h"

#include <thread>

namespace Taldorin::TimeTools {

using Services::Impl::ServerTimeChecker;

TimeQuery::TimeQuery(Services::Impl::ServerTimeSettings settings, bool reuseChecker)
    : settings(std::move(settings)), reuseChecker(reuseChecker) {}

bool TimeQuery::Start() {
    if (*running)
        return false;
    *running = true;
    // Captures copies and shared pointers, not `this`, so the detached thread can outlive its
    // TimeQuery.
    const auto ask = [settings = settings, reuse = reuseChecker, shared = shared, running = running] {
        std::shared_ptr<ServerTimeChecker> checker;
        {
            // Held only to copy the pointer: the slow query runs unlocked, so Take never waits for
            // the network.
            const std::lock_guard lock(shared->mutex);
            checker = reuse ? shared->checker : nullptr;
        }
        if (!checker)
            checker = std::make_shared<ServerTimeChecker>(settings);
        Answer answer;
        checker->GetServerTime([&](engine::Date time, bool succeeded) { answer = {time, succeeded}; });
        const std::lock_guard lock(shared->mutex);
        if (reuse)
            shared->checker = checker;
        // Stored before the flag clears, so an owner that sees the query ended finds its answer.
        shared->answer = answer;
        *running = false;
    };
    // Without any network the answer is immediate, so it is had at once and the run stays the same every time.
    if (!settings.policy.AllowsAny())
        ask();
    else
        std::thread(ask).detach();
    return true;
}

std::optional<TimeQuery::Answer> TimeQuery::Take() {
    const std::lock_guard lock(shared->mutex);
    return std::exchange(shared->answer, std::nullopt);
}

}
