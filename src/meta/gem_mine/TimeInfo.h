#pragma once

#include "engine/platform/Date.h"

namespace Taldorin::Hub {

/// A countdown to a saved end on the protected clock, and how much of a cycle of `MaxHours` is left.
class TimeInfo {
public:
    std::int64_t SavedTime = 0;
    double MaxHours = 24;

    /// Added to "now", to try out a cycle's later hours; 0 in play.
    double CheatMinutes = 0;
    std::int64_t RemainingTime = 0;

    /// 1 as a cycle begins and 0 once it is over.
    double NormalizedTime = 0;

    TimeInfo() = default;
    TimeInfo(std::int64_t savedTime, double maxHours) : SavedTime(savedTime), MaxHours(maxHours) {}

    void UpdateTime();

    /// The part of the cycle that has passed.
    double NormalizedTimeInvert() const { return 1 - NormalizedTime; }
    engine::Span TimeSpan() const { return {RemainingTime}; }
};

}
