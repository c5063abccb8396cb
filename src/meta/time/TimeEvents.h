#pragma once

#include "engine/base/Event.h"
#include "engine/platform/Date.h"

namespace Taldorin::TimeTools {

/// The outcome of one day check: whether it could be trusted, and how many whole days passed since the last one
/// that was confirmed.
class HourCheckResult {
public:
    bool TimeSuccesfullChecked = false;
    int DaysPassed = 0;
    engine::Date TimeChecked;

    HourCheckResult() = default;
    HourCheckResult(int daysPassed, engine::Date timeChecked, bool succeeded)
        : TimeSuccesfullChecked(succeeded), DaysPassed(daysPassed), TimeChecked(timeChecked) {}
};

/// The clock's hub: ticks of seconds, minutes and hours, the results of day checks and the running UTC time of the
/// day-change checker. Listeners join and leave the fields directly.
class TimeEvents {
public:
    TimeEvents() = delete;

    static inline engine::Event<int> OnSecondPassed;
    static inline engine::Event<int> OnMinutePassed;
    static inline engine::Event<int> OnHourPassed;
    static inline engine::Event<> OnCheatDetected;
    static inline engine::Event<const HourCheckResult&> OnCheckResult;
    static inline engine::Event<> OnForceTimeCheck;

    static inline std::optional<HourCheckResult> LastCheckResult;
    static inline engine::Date CurrentUTCTime;

    static void UpdateTime(int days, engine::Date time, bool success);

    /// The last result, or a failed one of no days at time 0 before any check.
    static HourCheckResult GetLastTimeCheck() { return LastCheckResult.value_or(HourCheckResult()); }

    static void ForceTimeCheck() { OnForceTimeCheck.Raise(); }
    static void SecondPassed(int seconds) { OnSecondPassed.Raise(seconds); }
    static void MinutePassed(int minutes) { OnMinutePassed.Raise(minutes); }
    static void HourPassed(int hours) { OnHourPassed.Raise(hours); }
    static void CheatedDetected() { OnCheatDetected.Raise(); }
};

}
