/*
 * Turns a daytime reply into a date by reading seven numbers at fixed places. Both public methods
 * go through Read, which checks the format first, then the fields, then builds the date;
 * strictness decides what an unreadable field does. Nothing is kept between calls.
 */
#include "meta/time/ParseDateFromServerResponse.h"

#include <charconv>

namespace Taldorin::Services::Impl {

namespace {

using Parser = ParseDateFromServerResponse;

std::optional<int> Field(const std::string& reply, size_t start, size_t length) {
    int value = 0;
    const char* first = reply.data() + start;
    const auto [end, failure] = std::from_chars(first, first + length, value);
    // The number must fill the whole field: from_chars skips no leading blank and stops at the
    // first character that cannot belong to it, so " 5" and "5 " both give nothing.
    return failure == std::errc() && end == first + length ? std::optional(value) : std::nullopt;
}

bool HasFormat(const std::string& reply) {
    // At least 48 characters are needed, and the last field ends before place 24, so the field
    // reads and the compare below stay inside the reply.
    return reply.size() > Parser::LengthResource &&
           reply.compare(Parser::StartIndexUTC, Parser::LengthUTC, Parser::UTCNIST) == 0;
}

/// A field that is no number counts as 0 when `strict` is off, and fails the whole reply when it is on.
std::optional<engine::Date> Read(const std::string& reply, bool strict) {
    if (!HasFormat(reply))
        return std::nullopt;
    std::array<int, 7> values{};
    constexpr std::array<std::pair<size_t, size_t>, 7> fields{{
        {Parser::StartIndexJulianDate, Parser::LengthJulianDate},
        {Parser::StartIndexYear, Parser::LengthDefault},
        {Parser::StartIndexMonth, Parser::LengthDefault},
        {Parser::StartIndexDay, Parser::LengthDefault},
        {Parser::StartIndexHour, Parser::LengthDefault},
        {Parser::StartIndexMinute, Parser::LengthDefault},
        {Parser::StartIndexSecond, Parser::LengthDefault},
    }};
    for (size_t index = 0; index < fields.size(); ++index) {
        const std::optional<int> value = Field(reply, fields[index].first, fields[index].second);
        if (!value && strict)
            return std::nullopt;
        values[index] = value.value_or(0);
    }
    // Replies from before the year 2000 had the century 1900.
    const int century = values[0] > Parser::ModifiedJulianDate ? 2000 : 1900;
    // A day number of 60310 with a year field of 24 gives 2000 + 24 = 2024.
    return engine::Date::Of(century + values[1], values[2], values[3], values[4], values[5], values[6]);
}

}

engine::Date ParseDateFromServerResponse::ParseDate(const std::string& reply) const {
    return Read(reply, false).value_or(engine::Date());
}

std::optional<engine::Date> ParseDateFromServerResponse::ParseStrictly(const std::string& reply) {
    return Read(reply, true);
}

}
