#pragma once

#include "engine/scene/World.h"

#include <optional>

namespace CLI {
class App;
}

namespace Taldorin {

/// What the program and playtest take on their command lines, and the run that it describes.
struct Options {
    engine::Environment environment;
    bool fullscreen = false;

    /// Where the save lives unless --data-dir says otherwise: $XDG_DATA_HOME/com.taldorin.tanks.
    static std::filesystem::path DefaultDataFolder();

    /// "zh" when the locale is Chinese, else "en".
    static std::string LanguageFromLocale();

    /// Adds the options that both programs share: --data-dir, --language, --size, --set.
    void AddShared(CLI::App& app);
};

/// Runs a parse, and gives the exit code when the program should stop now: 0 after --help or --version, 2 after a
/// bad option, with one line on stderr that says what is wrong.
std::optional<int> ParseOrExit(CLI::App& app, int argc, char** argv);

}
