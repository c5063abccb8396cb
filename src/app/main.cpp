// The desktop program: a window, the player's save, and the game from its first scene.

#include "app/Game.h"
#include "app/Locations.h"
#include "app/Options.h"
#include "engine/base/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/SystemClock.h"

#include <CLI/CLI.hpp>
#include <iostream>

using namespace engine;

int main(int argc, char** argv) {
    Taldorin::Options options;
    CLI::App app("Taldorin Tanks: a tank battle game for touch screens, mouse and keys.", "taldorin-tanks");
    app.set_version_flag("--version", "taldorin-tanks " TALDORIN_VERSION);
    app.add_flag("--fullscreen", options.fullscreen, "Fills the screen");
    options.AddShared(app);
    // The flag is bound by reference, so the variable has to exist before add_flag and until the
    // parse is done.
    bool offline = false;
    app.add_flag("--offline", offline, "Sends nothing over the network");
    // Stops before the world or the window is built, so --help and a bad option never open one.
    if (const auto exit = Taldorin::ParseOrExit(app, argc, argv))
        return *exit;

    Environment& environment = options.environment;
    // Filled in after the parse, from the program's location and not from the user's options.
    environment.contentFolders = Taldorin::ContentFolders();
    environment.network = offline ? Environment::Network::Offline : Environment::Network::Open;
    environment.interactive = true;
    // The clock's current count makes the seed differ from run to run.
    environment.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());

    try {
        // The order of these locals matters when they are destroyed in reverse: the desktop goes
        // before the world it refers to, and the world before its clock. The window also exists by
        // the time the first scene is requested.
        SystemClock clock;
        World world(environment, clock);
        Taldorin::InstallGame(world);
        Desktop desktop(world, "Taldorin Tanks", environment.screenSize,
                        options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed);
        desktop.ShowIcon("ui/icon");
        Taldorin::StartGame(world);
        desktop.Run();
        return 0;
    } catch (const std::exception& failure) {
        // A standard exception from setup or from the running game ends here, as one line on
        // stderr and exit code 1.
        std::cerr << "taldorin-tanks: " << failure.what() << '\n';
        return 1;
    }
}
