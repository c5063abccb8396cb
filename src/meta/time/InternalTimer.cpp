/*
 * Adds up frame times and carries them into seconds, minutes and hours, raising an event at each
 * carry.
 */
#include "meta/time/InternalTimer.h"

namespace Taldorin::TimeTools {

void InternalTimer::UpdateTimer(float delta) {
    if (!enabled)
        return;
    totalElapsed += delta;
    fraction += delta;
    elapsed = engine::Span::FromSeconds(std::floor(totalElapsed));
    AutoCorrectTime();
    if (fraction >= 1) {
        fraction = 0;
        ++seconds;
        OnSecondsPassed.Raise(seconds);
    }
    if (seconds >= SecondsInMinute) {
        seconds = 0;
        ++minutes;
        OnMinutesPassed.Raise(minutes);
    }
    if (minutes >= MinutesInHour) {
        minutes = 0;
        ++hours;
        OnHourPassed.Raise(hours);
    }
}

void InternalTimer::AutoCorrectTime() {
    const double counted = seconds + SecondsInMinute * minutes + 3600.0 * hours;
    // Resetting fraction to 0 drops what exceeds a whole second, and that loss gathers here as
    // lag. A lag of 2.7, if above the threshold, adds 2 seconds.
    const double lag = totalElapsed - counted;
    if (lag > TimeCorrectionThreshold)
        seconds += static_cast<int>(lag);
}

}
