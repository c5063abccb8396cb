/*
 * Converts text to numbers and flags, formats floats, and trims, splits, replaces and changes
 * case. The number parsers share one template over from_chars, so they treat blanks, signs and bad
 * input alike.
 */
#include "engine/base/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine {

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars does not accept a leading plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Parsing must reach the end, so 12px gives nothing. For floating point, from_chars also reads
    // inf and nan, which the last test turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string text, char from, char to) {
    constexpr int LetterCount = 26;
    for (char& letter : text)
        if (letter >= from && letter < from + LetterCount)
            letter = static_cast<char>(letter - from + to);
    return text;
}

}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (text != "true" && text != "false")
        return std::nullopt;
    return text == "true";
}

std::string FormatFloat(float value) {
    // Minus zero equals 0 and is replaced, so it prints as 0 and not as -0.
    return fmt::format("{:.7G}", value == 0 ? 0.0f : value);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    // The result is a view into the caller's text and must not outlive it. Text of nothing but
    // blanks gives an empty view.
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The last piece is added after the loop, so an empty text gives one empty piece and "a,,b"
    // gives three.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty search text would match at every position and the loop would never end.
    if (what.empty())
        return text;
    // The search resumes behind the inserted text, so replacing "a" with "aa" does not work on its
    // own output.
    for (size_t at = 0; (at = text.find(what, at)) != text.npos; at += with.size())
        text.replace(at, what.size(), with);
    return text;
}

std::string ToLower(std::string text) {
    return ShiftLetters(std::move(text), 'A', 'a');
}

std::string ToUpper(std::string text) {
    return ShiftLetters(std::move(text), 'a', 'A');
}

}
