// Drives the real game and its shipped content without a window, on a virtual clock and as fast as it can.
// Its last line on stdout is one JSON object, which always holds `errors`, the number of errors logged.
// Exit 0 when it ran and nothing was wrong, 1 otherwise, 2 for bad use.

#include "ContentCheck.h"
#include "Gallery.h"
#include "Scenario.h"
#include "app/Locations.h"
#include "app/Options.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

using namespace engine;

namespace {

constexpr int Failed = 1;

int Finish(nlohmann::json report) {
    report["errors"] = LoggedErrorCount();
    const bool failed = LoggedErrorCount() > 0 || report.contains("failed");
    std::cout << report.dump() << std::endl;
    return failed ? Failed : 0;
}

}

int main(int argc, char** argv) {
    Taldorin::Options options;
    CLI::App app("Drives Taldorin Tanks without a window.", "playtest");
    app.require_subcommand(1);
    options.AddShared(app);
    options.environment.dataFolder.clear();
    options.environment.language = "en";
    app.add_option("--seed", options.environment.seed, "The random seed");
    bool loopback = false;
    app.add_flag("--loopback", loopback, "Lets requests reach servers on this machine");

    CLI::App& content = *app.add_subcommand("content", "Loads and checks all content");
    CLI::App& run = *app.add_subcommand("run", "Plays a scenario script");
    std::filesystem::path script, pictures = ".";
    run.add_option("FILE", script, "The script")->required()->check(CLI::ExistingFile);
    run.add_option("--shots", pictures, "Where screenshots go")->type_name("DIR");
    CLI::App& gallery = *app.add_subcommand("gallery", "Writes a picture of every vehicle");
    std::filesystem::path galleryFolder;
    gallery.add_option("DIR", galleryFolder, "Where the pictures go")->required();

    if (const auto exit = Taldorin::ParseOrExit(app, argc, argv))
        return *exit;

    Environment& environment = options.environment;
    environment.contentFolders = Taldorin::ContentFolders();
    environment.network = loopback ? Environment::Network::Loopback : Environment::Network::Offline;
    SetLogThreshold(Severity::Warning);
    try {
        if (content)
            return Finish(Playtest::CheckContent(environment));
        if (gallery)
            return Finish(Playtest::WriteGallery(environment, galleryFolder));
        Playtest::Session session(environment);
        return Finish(Playtest::Scenario(session, pictures).Play(script));
    } catch (const std::exception& failure) {
        LogError("{}", failure.what());
        return Finish({{"failed", failure.what()}});
    }
}
