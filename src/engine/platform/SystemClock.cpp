/*
 * Reads the system's wall clock and zone offset in ticks, and the running time in seconds.
 */
#include "engine/platform/SystemClock.h"

#include <ctime>

namespace engine {

std::int64_t SystemClock::UtcTicks() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

std::int64_t SystemClock::ZoneOffsetTicks() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC and includes summer time.
    return static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

double SystemClock::RealSeconds() const {
    // The steady clock does not jump when the computer's time is set.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}
