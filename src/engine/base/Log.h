#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

enum class Severity { Info, Warning, Error };

/// Writes one line to the log. Safe on any thread.
void WriteLog(Severity severity, std::string_view line);

/// Lines below this severity are not printed. They are still counted and observed.
void SetLogThreshold(Severity severity);

/// Lets one observer see every line; an empty function removes it.
void ObserveLog(std::function<void(Severity, std::string_view)> observer);

/// The number of errors logged since the program started.
int LoggedErrorCount();

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(Severity::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(Severity::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(Severity::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}
