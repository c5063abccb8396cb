#pragma once

#include "engine/base/Event.h"
#include "engine/platform/Date.h"

namespace Taldorin::TimeTools {

/// A stopwatch stepped by frames that tells of each second, minute and hour it counts, and catches up when frames
/// stall.
class InternalTimer {
public:
    static constexpr int SecondsInMinute = 60;
    static constexpr int MinutesInHour = 60;
    static constexpr float TimeCorrectionThreshold = 1.5f;

    engine::Event<int> OnSecondsPassed;
    engine::Event<int> OnMinutesPassed;
    engine::Event<int> OnHourPassed;

    /// One step, with the frame's unscaled time.
    void UpdateTimer(float delta);

    /// Counts the seconds that stalled frames dropped.
    void AutoCorrectTime();

    void SetEnabled(bool value) { enabled = value; }
    float TimeElapsedInSeconds() const { return static_cast<float>(totalElapsed); }
    engine::Span TimeElapsed() const { return elapsed; }

private:
    /// Kept in double precision: single precision drifts by seconds within a few hours of frames.
    double totalElapsed = 0;
    double fraction = 0;
    bool enabled = false;
    engine::Span elapsed;
    int seconds = 0;
    int minutes = 0;
    int hours = 0;
};

}
