#pragma once

#include "engine/scene/WallClock.h"

#include <chrono>

namespace engine {

/// The computer's own clock, for a run with a player.
class SystemClock : public WallClock {
public:
    std::int64_t UtcTicks() const override;
    std::int64_t ZoneOffsetTicks() const override;
    double RealSeconds() const override;

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}
