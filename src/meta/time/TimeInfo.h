#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/platform/Date.h"

namespace Taldorin::TimeHelper {

/// A length of time written in content as days, hours, minutes and seconds.
struct TimeInfo {
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;

    static void Describe(engine::TypeBuilder<TimeInfo>& type) {
        type.Field("Days", &TimeInfo::Days).Field("Hours", &TimeInfo::Hours);
        type.Field("Minutes", &TimeInfo::Minutes).Field("Seconds", &TimeInfo::Seconds);
    }

    engine::Span GetTimeSpan() const { return engine::Span::Of(Days, Hours, Minutes, Seconds); }
};

}
