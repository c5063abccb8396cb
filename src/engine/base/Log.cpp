/*
 * Sends each line to a coloured logger on stderr and then to an optional observer, counting errors
 * on the way. All functions share one state that is created on first use; its error count is
 * atomic and a lock guards the observer.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    LogState() { logger.set_pattern("%^%l%$: %v"); }

    spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    // Recursive, so that an observer which itself writes to the log does not deadlock on its own
    // thread.
    std::recursive_mutex observerLock;
    std::function<void(Severity, std::string_view)> observer;
    std::atomic<int> errors = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum LevelOf(Severity severity) {
    // Indexed by the number of the severity, so the order must match the declaration of Severity.
    constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels[static_cast<size_t>(severity)];
}

}

void WriteLog(Severity severity, std::string_view line) {
    LogState& state = State();
    if (severity == Severity::Error)
        ++state.errors;
    state.logger.log(LevelOf(severity), line);

    const std::scoped_lock lock(state.observerLock);
    if (state.observer)
        state.observer(severity, line);
}

void SetLogThreshold(Severity severity) {
    State().logger.set_level(LevelOf(severity));
}

void ObserveLog(std::function<void(Severity, std::string_view)> observer) {
    const std::scoped_lock lock(State().observerLock);
    State().observer = std::move(observer);
}

int LoggedErrorCount() {
    return State().errors;
}

}
