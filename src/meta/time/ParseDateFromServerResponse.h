#pragma once

#include "meta/time/ServerTimeApi.h"

namespace Taldorin::Services::Impl {

/// Reads a reply in the daytime format of the national time service: a line feed, then the Modified Julian Date,
/// the date and the time in UTC at fixed places, and "UTC(NIST)" at place 38.
class ParseDateFromServerResponse : public Api::IDateTimeParser {
public:
    static constexpr int ModifiedJulianDate = 51544;
    static constexpr size_t StartIndexUTC = 38;
    static constexpr size_t LengthUTC = 9;
    static constexpr const char* UTCNIST = "UTC(NIST)";
    static constexpr size_t LengthResource = 47;
    static constexpr size_t LengthJulianDate = 5;
    static constexpr size_t LengthDefault = 2;
    static constexpr size_t StartIndexJulianDate = 1;
    static constexpr size_t StartIndexYear = 7;
    static constexpr size_t StartIndexMonth = 10;
    static constexpr size_t StartIndexDay = 13;
    static constexpr size_t StartIndexHour = 16;
    static constexpr size_t StartIndexMinute = 19;
    static constexpr size_t StartIndexSecond = 22;

    /// The empty date for a reply that is too short, of another format, or no possible date.
    engine::Date ParseDate(const std::string& reply) const override;

    /// The same fields, or nothing when the reply is no such line or a field is no number.
    static std::optional<engine::Date> ParseStrictly(const std::string& reply);
};

}
