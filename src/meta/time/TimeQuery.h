#pragma once

#include "meta/time/ServerTimeChecker.h"

#include <atomic>
#include <mutex>

namespace Taldorin::TimeTools {

/// Runs a daytime query off the main thread, so that a slow or silent server never holds a frame, and hands the
/// answer back when the owner next asks. One query at a time; a query still running when its owner goes is
/// finished and forgotten by its thread.
class TimeQuery {
public:
    struct Answer {
        engine::Date time;
        bool succeeded = false;
    };

    /// `reuseChecker` keeps the first checker, and with it its one connectivity probe, for every later query.
    TimeQuery(Services::Impl::ServerTimeSettings settings, bool reuseChecker);

    /// False while a query is still running.
    bool Start();
    bool IsRunning() const { return *running; }

    /// The answer of the query that ended, once.
    std::optional<Answer> Take();

private:
    struct Shared {
        std::mutex mutex;
        std::optional<Answer> answer;
        std::shared_ptr<Services::Impl::ServerTimeChecker> checker;
    };

    Services::Impl::ServerTimeSettings settings;
    bool reuseChecker = false;
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    std::shared_ptr<std::atomic<bool>> running = std::make_shared<std::atomic<bool>>(false);
};

}
