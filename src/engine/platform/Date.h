#pragma once

#include "engine/scene/WallClock.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A length of time, which may be negative. Sums stop at the limits instead of overflowing.
struct Span {
    std::int64_t ticks = 0;

    static Span FromSeconds(double seconds);
    static Span FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static Span FromHours(double hours) { return FromMinutes(hours * 60); }
    static Span FromDays(double days) { return FromHours(days * 24); }
    static Span Of(int days, int hours, int minutes, int seconds);

    /// The parts as a clock shows them, each cut towards zero: 26.5 hours are 1 day, 2 hours and 30 minutes.
    int Days() const { return static_cast<int>(WholeSeconds() / (24 * 3600)); }
    int Hours() const { return static_cast<int>(WholeSeconds() / 3600 % 24); }
    int Minutes() const { return static_cast<int>(WholeSeconds() / 60 % 60); }
    int Seconds() const { return static_cast<int>(WholeSeconds() % 60); }

    std::int64_t WholeSeconds() const { return ticks / TicksPerSecond; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    /// "02:30:00", or "-1.02:30:00" with a sign and days.
    std::string ToText() const;

    Span operator+(Span other) const;
    Span operator-(Span other) const;
    auto operator<=>(const Span&) const = default;
};

/// A moment in the years 1 to 9999, which does not know its zone. The default, 0 ticks, stands for "never".
/// Arithmetic stops at the ends of that range.
class Date {
public:
    Date() = default;

    /// Nothing when the ticks or the parts make no date.
    static std::optional<Date> FromTicks(std::int64_t ticks);
    static std::optional<Date> Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static Date UtcNow(const WallClock& clock) { return Date() + Span{clock.UtcTicks()}; }
    static Date LocalNow(const WallClock& clock) { return UtcNow(clock) + Span{clock.ZoneOffsetTicks()}; }

    /// Which comes first in a text such as "31/12/2024 23:59:59".
    enum class Order { DayFirst, MonthFirst };

    /// Reads what ToText writes, and also "2024-12-31T23:59:59", a 12-hour time, and a date without a time.
    static std::optional<Date> Parse(std::string_view text, Order order);
    std::string ToText(Order order) const;

    std::int64_t Ticks() const { return ticks; }
    std::int64_t UnixSeconds() const { return Span{ticks - UnixEpochTicks}.WholeSeconds(); }

    int Year() const;
    int Month() const;
    int Day() const;
    Weekday DayOfWeek() const;

    /// The start of this date's day. The difference of two of these counts calendar days.
    Date Midnight() const { return *this - TimeOfDay(); }
    Span TimeOfDay() const;

    Date operator+(Span span) const;
    Date operator-(Span span) const { return *this + (Span() - span); }
    Span operator-(Date other) const { return {ticks - other.ticks}; }
    auto operator<=>(const Date&) const = default;

private:
    std::int64_t ticks = 0;
};

}
