#pragma once

#include <cstdint>

namespace engine {

/// Dates and spans are counted in ticks of 100 ns; dates from the start of year 1.
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

/// The device's clock: the only source of the date and of real time.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual std::int64_t UtcTicks() const = 0;

    /// Local time less UTC.
    virtual std::int64_t ZoneOffsetTicks() const = 0;

    /// Seconds since the clock was made. Setting the date does not move them.
    virtual double RealSeconds() const = 0;

    /// The world tells the clock of each frame that it runs.
    virtual void OnFrame(double /*seconds*/) {}
};

/// A clock that moves only with the frames, or when it is told to.
class VirtualClock : public WallClock {
public:
    /// Monday 2 June 2025, 12:00 UTC.
    static constexpr std::int64_t DefaultStart = UnixEpochTicks + 1'748'865'600 * TicksPerSecond;

    std::int64_t UtcTicks() const override { return start + static_cast<std::int64_t>(elapsed * TicksPerSecond); }
    std::int64_t ZoneOffsetTicks() const override { return zoneOffset; }
    double RealSeconds() const override { return elapsed; }
    void OnFrame(double seconds) override { elapsed += seconds; }

    /// Sets the date as the device's user would.
    void SetUtcTicks(std::int64_t ticks) { start += ticks - UtcTicks(); }
    void SetZoneOffsetTicks(std::int64_t ticks) { zoneOffset = ticks; }

    /// Lets real time pass without frames, as while the game is in the background.
    void Pass(double seconds) { elapsed += seconds; }

private:
    std::int64_t start = DefaultStart;
    std::int64_t zoneOffset = 0;
    double elapsed = 0;
};

}
