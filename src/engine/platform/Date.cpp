/*
 * Turns tick counts into calendar parts and text, and back. The factories return nothing for a bad
 * date, while arithmetic clamps to the ends of the range, so a Date holds 0 to LastTick ticks
 * however it was made. The getters rely on that: with no negative ticks, plain division and
 * remainder give the day and the time within it. Parse collects numbers, settles their order and
 * leaves the checking to Of.
 */
#include "engine/platform/Date.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

#include <chrono>
#include <limits>

namespace engine {

namespace {

constexpr std::int64_t TicksPerDay = TicksPerSecond * 24 * 3600;
constexpr std::int64_t UnixEpochDay = UnixEpochTicks / TicksPerDay;
constexpr int LastYear = 9999;
constexpr std::int64_t LastTick = 3'652'059 * TicksPerDay - 1;

/// Spans stay within half of what the ticks can hold, so that no sum of two overflows.
constexpr std::int64_t LongestSpan = std::numeric_limits<std::int64_t>::max() / 2;

std::int64_t Limited(std::int64_t ticks) {
    return std::clamp(ticks, -LongestSpan, LongestSpan);
}

std::chrono::year_month_day Calendar(Date date) {
    return std::chrono::sys_days(std::chrono::days(date.Ticks() / TicksPerDay - UnixEpochDay));
}

/// The runs of digits in a text, up to one that is too long.
std::vector<int> NumbersIn(std::string_view text) {
    constexpr std::string_view Digits = "0123456789";
    std::vector<int> numbers;
    for (size_t start = text.find_first_of(Digits); start != text.npos;) {
        const size_t end = text.find_first_not_of(Digits, start);
        const std::optional<int> number = ParseInt(text.substr(start, end - start));
        if (!number)
            break;
        numbers.push_back(*number);
        start = text.find_first_of(Digits, end);
    }
    return numbers;
}

}

Span Span::FromSeconds(double seconds) {
    constexpr auto Limit = static_cast<double>(LongestSpan);
    // Clamping comes before rounding, since llround has no defined result for a value beyond 64
    // bits. Infinity ends at a limit, and NaN, which clamp would let through, counts as 0.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * TicksPerSecond, -Limit, Limit))};
}

Span Span::Of(int days, int hours, int minutes, int seconds) {
    return FromDays(days) + FromHours(hours) + FromMinutes(minutes) + FromSeconds(seconds);
}

std::string Span::ToText() const {
    // Each part carries the sign of the whole, so the sign is written once and the parts lose
    // theirs: -95,400 seconds have -1 days, -2 hours and -30 minutes, and read "-1.02:30:00".
    return fmt::format("{}{}{:02}:{:02}:{:02}", ticks < 0 ? "-" : "",
                       Days() ? fmt::format("{}.", std::abs(Days())) : "", std::abs(Hours()), std::abs(Minutes()),
                       std::abs(Seconds()));
}

Span Span::operator+(Span other) const {
    return {Limited(ticks) + Limited(other.ticks)};
}

Span Span::operator-(Span other) const {
    return {Limited(ticks) - Limited(other.ticks)};
}

std::optional<Date> Date::FromTicks(std::int64_t ticks) {
    // The range is checked here because the addition would clamp a bad count instead of refusing
    // it.
    return ticks >= 0 && ticks <= LastTick ? std::optional(Date() + Span{ticks}) : std::nullopt;
}

std::optional<Date> Date::Of(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, LastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const std::chrono::year_month_day calendar = std::chrono::year(year) / month / day;
    // The ranges above let day 31 pass for any month; this refuses 30 February, and 29 February
    // outside leap years.
    if (!calendar.ok())
        return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(calendar).time_since_epoch().count() + UnixEpochDay;
    return FromTicks(days * TicksPerDay + Span::Of(0, hour, minute, second).ticks);
}

std::optional<Date> Date::Parse(std::string_view text, Order order) {
    constexpr size_t DateParts = 3;
    constexpr size_t YearDigits = 4;
    text = Trim(text);
    std::vector<int> parts = NumbersIn(text);
    if (parts.size() < DateParts)
        return std::nullopt;
    // A missing time becomes midnight, and numbers after the sixth, such as fractions of a second,
    // are dropped.
    parts.resize(2 * DateParts);

    const std::string upper = ToUpper(std::string(text));
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
    if (upper.ends_with("AM") || upper.ends_with("PM"))
        parts[3] = parts[3] % 12 + (upper.ends_with("PM") ? 12 : 0);
    // Four digits before the first other character mean that the year leads, whatever the order
    // asked for.
    if (text.find_first_not_of("0123456789") == YearDigits)
        return Of(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    if (order == Order::DayFirst)
        std::swap(parts[0], parts[1]);
    return Of(parts[2], parts[0], parts[1], parts[3], parts[4], parts[5]);
}

std::string Date::ToText(Order order) const {
    const bool dayFirst = order == Order::DayFirst;
    return fmt::format("{:02}/{:02}/{:04} {}", dayFirst ? Day() : Month(), dayFirst ? Month() : Day(), Year(),
                       TimeOfDay().ToText());
}

int Date::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int Date::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int Date::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

Weekday Date::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, as the Weekday enumerators do, so their order must stay.
    return static_cast<Weekday>(std::chrono::weekday(Calendar(*this)).c_encoding());
}

Span Date::TimeOfDay() const {
    return {ticks % TicksPerDay};
}

Date Date::operator+(Span span) const {
    Date later;
    later.ticks = std::clamp<std::int64_t>(ticks + Limited(span.ticks), 0, LastTick);
    return later;
}

}
