// Drives the real game and its shipped content without a window, on a virtual clock and as fast as it can.
// Its last line on stdout is one JSON object, which holds `errors`, the number of errors logged; the bench's holds
// its figures alone, and an error logged fails it all the same.
// Exit 0 when it ran and nothing was wrong, 1 otherwise, 2 for bad use.

#include "Battle.h"
#include "BattleGallery.h"
#include "Bench.h"
#include "Career.h"
#include "ContentCheck.h"
#include "Gallery.h"
#include "Killed.h"
#include "Monkey.h"
#include "Saves.h"
#include "Scenario.h"
#include "app/Locations.h"
#include "app/Options.h"
#include "engine/base/Log.h"
#include "flow/progress/LevelManager.h"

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
    // The shared options may come after the subcommand too.
    app.fallthrough();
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
    CLI::App& battle =
        *app.add_subcommand("battle", "Prepares a save for a battle, enters it by touch and lets a bot play");
    std::string battleName;
    Playtest::BattleChoice choice;
    std::filesystem::path battlePictures;
    battle.add_option("BATTLE", battleName, "mission:N, special:N or endless")->required();
    battle.add_option("--difficulty", choice.difficulty, "0 Normal, 1 Hard, 2 Veteran")->check(CLI::Range(0, 2));
    battle.add_flag("--idle", choice.idle, "Presses start and then nothing");
    battle.add_flag("--upgraded", choice.upgraded, "Gives the vehicle every upgrade at its highest level");
    battle.add_option("--limit", choice.limit, "Game seconds before it is a timeout")->check(CLI::PositiveNumber);
    std::vector<std::string> expected;
    battle.add_option("--expect", expected, "Fails unless the outcome is one of these")
        ->check(CLI::IsMember({"victory", "defeat", "timeout"}));
    battle.add_option("--waves", choice.leastWaves, "In the endless mode, fails unless this many waves are cleared")
        ->check(CLI::NonNegativeNumber);
    battle.add_option("--shots", battlePictures, "Where pictures of the battle go")->type_name("DIR");
    CLI::App& career = *app.add_subcommand(
        "career", "Plays the campaign from a fresh save by touch, buying in the garage only with what it earned");
    Playtest::CareerChoice careerChoice;
    std::filesystem::path careerPictures;
    career.add_option("--last", careerChoice.last, "The last mission played")
        ->check(CLI::Range(1, LevelManager::LastLevelIndex));
    career.add_option("--attempts", careerChoice.attempts, "Tries of one mission before the career fails")
        ->check(CLI::PositiveNumber);
    career.add_option("--limit", careerChoice.limit, "Game seconds of one battle before it is lost")
        ->check(CLI::PositiveNumber);
    career.add_option("--shots", careerPictures, "Where pictures of lost battles go")->type_name("DIR");
    CLI::App& gallery = *app.add_subcommand("gallery", "Writes a picture of every vehicle, screen and battle");
    std::filesystem::path galleryFolder;
    gallery.add_option("DIR", galleryFolder, "Where the pictures go")->required();
    CLI::App& monkey = *app.add_subcommand("monkey", "Plays at random through menus and battles, to find faults");
    double monkeyMinutes = 5;
    monkey.add_option("--minutes", monkeyMinutes, "Minutes of game time")->check(CLI::PositiveNumber);
    std::filesystem::path monkeyPicture;
    monkey.add_option("--shot", monkeyPicture, "Where a picture of a failure goes")->type_name("FILE");

    CLI::App& bench = *app.add_subcommand("bench", "Measures the speed and memory of the game on this machine");
    Playtest::BenchChoice benchChoice;
    bench.add_option("--battles", benchChoice.battles, "Battles played while memory is watched")
        ->check(CLI::PositiveNumber);
    bench.add_option("--seconds", benchChoice.seconds, "Game seconds measured for each figure of a battle")
        ->check(CLI::PositiveNumber);
    bench.add_option("--shot", benchChoice.picture, "Where a picture of the heavy battle goes")->type_name("FILE");
    bench.add_flag("--quick", benchChoice.quick, "Loads one mission and plays one further battle");

    CLI::App& saves = *app.add_subcommand(
        "saves", "Spoils each value of a real save in turn and enters a battle on it; errors about it are expected");
    Playtest::SaveSpoils spoils;
    std::filesystem::path spoilPictures;
    saves.add_option("--spoil", spoils.spoils, "Which spoils to try")
        ->check(CLI::IsMember({"rubbish", "empty", "huge"}));
    saves.add_option("--key", spoils.only, "Spoils only the value of that name");
    saves.add_option("--minutes", spoils.minutes, "Minutes of random play that make the save")
        ->check(CLI::PositiveNumber);
    saves.add_option("--shots", spoilPictures, "Where a picture of each failure goes")->type_name("DIR");

    CLI::App& killed =
        *app.add_subcommand("killed", "Kills the game at random moments and starts it again on what it saved");
    int kills = 10;
    killed.add_option("--kills", kills, "How many times")->check(CLI::PositiveNumber);
    std::filesystem::path killedPictures;
    killed.add_option("--shots", killedPictures, "Where a picture of a failure goes")->type_name("DIR");

    if (const auto exit = Taldorin::ParseOrExit(app, argc, argv))
        return *exit;

    Environment& environment = options.environment;
    environment.contentFolders = Taldorin::ContentFolders();
    environment.network = loopback ? Environment::Network::Loopback : Environment::Network::Offline;
    SetLogThreshold(Severity::Warning);
    try {
        if (content)
            return Finish(Playtest::CheckContent(environment));
        if (bench) {
            std::cout << Playtest::RunBench(environment, benchChoice).dump() << std::endl;
            return LoggedErrorCount() > 0 ? Failed : 0;
        }
        if (gallery) {
            nlohmann::json report = Playtest::WriteGallery(environment, galleryFolder);
            report.update(Playtest::WriteBattleGallery(environment, galleryFolder));
            return Finish(report);
        }
        if (monkey) {
            Playtest::Session session(environment);
            nlohmann::json report = Playtest::Monkey(session, environment.seed).Play(monkeyMinutes);
            report["seed"] = environment.seed;
            if (report.contains("failed") && !monkeyPicture.empty() && session.HasWorld())
                session.Screenshot(monkeyPicture);
            return Finish(report);
        }
        if (saves) {
            // Errors about the spoilt values are the game doing right; only a case that fails counts.
            const nlohmann::json report = Playtest::SpoilSaves(environment, spoils, spoilPictures);
            std::cout << report.dump() << std::endl;
            return report.contains("failed") ? Failed : 0;
        }
        if (killed) {
            if (!killedPictures.empty())
                std::filesystem::create_directories(killedPictures);
            return Finish(Playtest::KillAndRestart(environment, kills, killedPictures));
        }
        if (battle) {
            choice.Choose(battleName);
            choice.expected = expected;
            if (!battlePictures.empty())
                std::filesystem::create_directories(battlePictures);
            Playtest::Session session(environment);
            return Finish(Playtest::PlayBattle(session, choice, battlePictures));
        }
        if (career) {
            if (!careerPictures.empty())
                std::filesystem::create_directories(careerPictures);
            Playtest::Session session(environment);
            return Finish(Playtest::PlayCareer(session, careerChoice, careerPictures));
        }
        Playtest::Session session(environment);
        return Finish(Playtest::Scenario(session, pictures).Play(script));
    } catch (const std::exception& failure) {
        LogError("{}", failure.what());
        return Finish({{"failed", failure.what()}});
    }
}
