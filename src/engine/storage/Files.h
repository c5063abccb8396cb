#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files. Safe on any thread; failures throw.
namespace engine {

/// Nothing when there is no such file.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Goes through a temporary file, so that a failure leaves the old contents.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

}
