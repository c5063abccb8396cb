/*
 * Turns the command line and the user's environment variables into an engine Environment.
 * AddShared fills in defaults and binds options to the fields, and ParseOrExit then runs the parse
 * and turns its exceptions into an exit code. The Options object must stay in place until the
 * parse is over, because the bound options write straight into it.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace Taldorin {

namespace {

// Differs from the 1 that main returns when the game itself fails.
constexpr int BadUse = 2;
constexpr int SmallestSide = 320;
constexpr int LargestSide = 16384;

glm::ivec2 ParseSize(const std::string& text) {
    int width = 0, height = 0;
    char separator = 0, rest = 0;
    // The fourth conversion catches trailing text: "1280x720" fills three values and passes, while
    // "1280x720p" fills four and is refused.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &separator, &height, &rest) != 3 ||
        (separator != 'x' && separator != 'X'))
        throw CLI::ValidationError("--size", "should be WIDTHxHEIGHT, such as 1280x720");
    // Testing the smaller side against the lower limit and the larger against the upper covers
    // both: 1280x200 fails because 200 is below 320.
    if (std::min(width, height) < SmallestSide || std::max(width, height) > LargestSide)
        throw CLI::ValidationError("--size", fmt::format("each side should be {} to {}", SmallestSide, LargestSide));
    return {width, height};
}

}

std::filesystem::path Options::DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as unset. With neither usable, the save goes under
    // the current folder.
    const std::filesystem::path base = data && *data   ? std::filesystem::path(data)
                                       : home && *home ? std::filesystem::path(home) / ".local/share"
                                                       : std::filesystem::current_path();
    return base / "com.taldorin.tanks";
}

std::string Options::LanguageFromLocale() {
    // The first variable that is not empty decides alone: LC_ALL=C with LANG=zh_CN.UTF-8 gives
    // "en".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return std::string_view(value).starts_with("zh") ? "zh" : "en";
    return "en";
}

void Options::AddShared(CLI::App& app) {
    // Set before the options are added, so these values stand unless the command line replaces
    // them.
    environment.dataFolder = DefaultDataFolder();
    environment.language = LanguageFromLocale();
    app.add_option("--data-dir", environment.dataFolder, "Where the save is kept")->type_name("DIR");
    app.add_option("--language", environment.language, "The language of the texts")->check(CLI::IsMember({"en", "zh"}));
    app.add_option_function<std::string>(
           "--size", [this](const std::string& text) { environment.screenSize = ParseSize(text); },
           "The window's size, such as 1280x720")
        ->type_name("WxH");
    app.add_option("--set", environment.settings, "Changes a value of settings.yaml for this run")
        ->type_name("KEY=VALUE")
        ->check([](const std::string& text) {
            // For CLI11 an empty string means the value is accepted, and other text is the error
            // message.
            return text.find('=') == std::string::npos ? std::string("should be KEY=VALUE") : std::string();
        });
}

// An empty result means the program should carry on. Help and version requests derive from
// ParseError in CLI11, so their handlers must stand before the general one, or they would end as
// bad use.
std::optional<int> ParseOrExit(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << app.version() << '\n';
        return 0;
    } catch (const CLI::ParseError& failure) {
        std::cerr << app.get_name() << ": " << failure.what() << '\n';
        return BadUse;
    }
}

}
