#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers to and from text, the same in every locale, and the few string helpers that the standard library lacks.
namespace engine {

/// The whole text, less surrounding white space, as a number. Nothing for rubbish, overflow, NaN or infinity.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

/// Seven significant digits, without trailing zeros.
std::string FormatFloat(float value);

std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);

/// Only ASCII letters change.
std::string ToLower(std::string text);
std::string ToUpper(std::string text);

}
