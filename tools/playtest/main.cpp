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

// The exit code for a run that went wrong. Bad use has a code of its own, which comes from the
// parsing in main and not from here.
constexpr int Failed = 1;

// Takes the report by value so it can add the count before printing. The mere presence of a
// "failed" key makes the run fail, whatever its value: a report with "failed" and no logged errors
// gives 1, and so does one without the key after a single logged error. With neither, it gives 0.
int Finish(nlohmann::json report) {
    report["errors"] = LoggedErrorCount();
    const bool failed = LoggedErrorCount() > 0 || report.contains("failed");
    std::cout << report.dump() << std::endl;
    return failed ? Failed : 0;
}

/// What the command line chose: the subcommand that was given, and the options of each.
struct Commands {
    // These pointers are set while the subcommands are declared and belong to the CLI::App that
    // made them. Dereferenced as a condition, one is true only if its subcommand was given on the
    // command line, which is how Run tells them apart.
    CLI::App* content = nullptr;
    CLI::App* run = nullptr;
    CLI::App* battle = nullptr;
    CLI::App* career = nullptr;
    CLI::App* gallery = nullptr;
    CLI::App* monkey = nullptr;
    CLI::App* bench = nullptr;
    CLI::App* saves = nullptr;
    CLI::App* killed = nullptr;

    // The options write straight into these members during parsing, so this object has to stay in
    // place until then, and a member whose option is not given keeps the value set here. Pictures
    // of a script go to the current folder by default; the other picture paths start out empty.
    std::filesystem::path script, pictures = ".";
    std::string battleName;
    Playtest::BattleChoice choice;
    // Kept apart from `choice` during parsing; Run copies it over before the battle starts.
    std::vector<std::string> expected;
    std::filesystem::path battlePictures;
    Playtest::CareerChoice careerChoice;
    std::filesystem::path careerPictures;
    std::filesystem::path galleryFolder;
    double monkeyMinutes = 5;
    std::filesystem::path monkeyPicture;
    Playtest::BenchChoice benchChoice;
    Playtest::SaveSpoils spoils;
    std::filesystem::path spoilPictures;
    int kills = 10;
    std::filesystem::path killedPictures;
};

/// The subcommands that play: a script, a battle or the campaign.
void DeclarePlays(CLI::App& app, Commands& chosen) {
    chosen.run = app.add_subcommand("run", "Plays a scenario script");
    // The file is checked during parsing, so a wrong path ends the program before any game session
    // is made.
    chosen.run->add_option("FILE", chosen.script, "The script")->required()->check(CLI::ExistingFile);
    chosen.run->add_option("--shots", chosen.pictures, "Where screenshots go")->type_name("DIR");

    // One statement both keeps the pointer that Run tests later and gives a reference for adding
    // the options below.
    CLI::App& battle = *(chosen.battle = app.add_subcommand(
                             "battle", "Prepares a save for a battle, enters it by touch and lets a bot play"));
    Playtest::BattleChoice& choice = chosen.choice;
    battle.add_option("BATTLE", chosen.battleName, "mission:N, special:N or endless")->required();
    // Both ends of the range are allowed, so 0, 1 and 2 pass and 3 is refused.
    battle.add_option("--difficulty", choice.difficulty, "0 Normal, 1 Hard, 2 Veteran")->check(CLI::Range(0, 2));
    battle.add_flag("--idle", choice.idle, "Presses start and then nothing");
    battle.add_flag("--upgraded", choice.upgraded, "Gives the vehicle every upgrade at its highest level");
    battle.add_option("--limit", choice.limit, "Game seconds before it is a timeout")->check(CLI::PositiveNumber);
    // Fills a list, so more than one outcome can be accepted: with "--expect victory timeout" only
    // a defeat is unexpected. Each word is checked against the three names.
    battle.add_option("--expect", chosen.expected, "Fails unless the outcome is one of these")
        ->check(CLI::IsMember({"victory", "defeat", "timeout"}));
    // Zero is allowed here, unlike the limits and counts checked with PositiveNumber.
    battle.add_option("--waves", choice.leastWaves, "In the endless mode, fails unless this many waves are cleared")
        ->check(CLI::NonNegativeNumber);
    battle.add_option("--shots", chosen.battlePictures, "Where pictures of the battle go")->type_name("DIR");

    CLI::App& career = *(
        chosen.career = app.add_subcommand(
            "career", "Plays the campaign from a fresh save by touch, buying in the garage only with what it earned"));
    Playtest::CareerChoice& careerChoice = chosen.careerChoice;
    // The upper bound comes from the level manager, so the range follows the campaign when its
    // last level changes.
    career.add_option("--last", careerChoice.last, "The last mission played")
        ->check(CLI::Range(1, LevelManager::LastLevelIndex));
    career.add_option("--attempts", careerChoice.attempts, "Tries of one mission before the career fails")
        ->check(CLI::PositiveNumber);
    career.add_option("--limit", careerChoice.limit, "Game seconds of one battle before it is lost")
        ->check(CLI::PositiveNumber);
    career.add_option("--shots", chosen.careerPictures, "Where pictures of lost battles go")->type_name("DIR");
}

/// The subcommands that look for faults or measure: pictures, random play, speed, spoilt saves and kills.
void DeclareChecks(CLI::App& app, Commands& chosen) {
    chosen.gallery = app.add_subcommand("gallery", "Writes a picture of every vehicle, screen and battle");
    chosen.gallery->add_option("DIR", chosen.galleryFolder, "Where the pictures go")->required();

    CLI::App& monkey =
        *(chosen.monkey = app.add_subcommand("monkey", "Plays at random through menus and battles, to find faults"));
    monkey.add_option("--minutes", chosen.monkeyMinutes, "Minutes of game time")->check(CLI::PositiveNumber);
    monkey.add_option("--shot", chosen.monkeyPicture, "Where a picture of a failure goes")->type_name("FILE");

    CLI::App& bench =
        *(chosen.bench = app.add_subcommand("bench", "Measures the speed and memory of the game on this machine"));
    Playtest::BenchChoice& benchChoice = chosen.benchChoice;
    bench.add_option("--battles", benchChoice.battles, "Battles played while memory is watched")
        ->check(CLI::PositiveNumber);
    bench.add_option("--seconds", benchChoice.seconds, "Game seconds measured for each figure of a battle")
        ->check(CLI::PositiveNumber);
    bench.add_option("--shot", benchChoice.picture, "Where a picture of the heavy battle goes")->type_name("FILE");
    bench.add_flag("--quick", benchChoice.quick, "Loads one mission and plays one further battle");

    CLI::App& saves =
        *(chosen.saves = app.add_subcommand(
              "saves",
              "Spoils each value of a real save in turn and enters a battle on it; errors about it are expected"));
    Playtest::SaveSpoils& spoils = chosen.spoils;
    // Each word given is checked against these three names; without the option the list stays as
    // SaveSpoils sets it up.
    saves.add_option("--spoil", spoils.spoils, "Which spoils to try")
        ->check(CLI::IsMember({"rubbish", "empty", "huge"}));
    saves.add_option("--key", spoils.only, "Spoils only the value of that name");
    saves.add_option("--minutes", spoils.minutes, "Minutes of random play that make the save")
        ->check(CLI::PositiveNumber);
    saves.add_option("--shots", chosen.spoilPictures, "Where a picture of each failure goes")->type_name("DIR");

    CLI::App& killed = *(chosen.killed = app.add_subcommand(
                             "killed", "Kills the game at random moments and starts it again on what it saved"));
    killed.add_option("--kills", chosen.kills, "How many times")->check(CLI::PositiveNumber);
    killed.add_option("--shots", chosen.killedPictures, "Where a picture of a failure goes")->type_name("DIR");
}

// An empty path means that no folder was asked for, and nothing is done. Otherwise missing parents
// are made too, and a folder that already exists is no error. A failure throws, which main turns
// into a failed report.
void CreateFolder(const std::filesystem::path& folder) {
    if (!folder.empty())
        std::filesystem::create_directories(folder);
}

/// Runs the chosen subcommand; gives the exit code.
int Run(Commands& chosen, const Environment& environment) {
    // Parsing lets exactly one subcommand through, so at most one of these tests holds and their
    // order does not matter.
    if (*chosen.content)
        return Finish(Playtest::CheckContent(environment));
    if (*chosen.bench) {
        // Printed without Finish, which would add `errors` to the figures. Logged errors still
        // decide the exit code.
        std::cout << Playtest::RunBench(environment, chosen.benchChoice).dump() << std::endl;
        return LoggedErrorCount() > 0 ? Failed : 0;
    }
    if (*chosen.gallery) {
        nlohmann::json report = Playtest::WriteGallery(environment, chosen.galleryFolder);
        // Merges the second report into the first. Where both have a key the second one's value
        // wins, so a "failed" from either gallery is still there for Finish to see.
        report.update(Playtest::WriteBattleGallery(environment, chosen.galleryFolder));
        return Finish(report);
    }
    if (*chosen.monkey) {
        Playtest::Session session(environment);
        nlohmann::json report = Playtest::Monkey(session, environment.seed).Play(chosen.monkeyMinutes);
        // Passing this number back with --seed starts random play from the same seed.
        report["seed"] = environment.seed;
        // The session is declared outside the Monkey, so it is still alive here to be pictured.
        // The picture needs a failure, a path and a world that still exists.
        if (report.contains("failed") && !chosen.monkeyPicture.empty() && session.HasWorld())
            session.Screenshot(chosen.monkeyPicture);
        return Finish(report);
    }
    if (*chosen.saves) {
        // Errors about the spoilt values are the game doing right; only a case that fails counts.
        const nlohmann::json report = Playtest::SpoilSaves(environment, chosen.spoils, chosen.spoilPictures);
        std::cout << report.dump() << std::endl;
        // Finish would fail the run for any logged error, so the code is worked out here: five
        // errors logged and no "failed" key still give 0.
        return report.contains("failed") ? Failed : 0;
    }
    if (*chosen.killed) {
        CreateFolder(chosen.killedPictures);
        return Finish(Playtest::KillAndRestart(environment, chosen.kills, chosen.killedPictures));
    }
    if (*chosen.battle) {
        // The name and the expected outcomes must be in `choice` before PlayBattle reads it.
        chosen.choice.Choose(chosen.battleName);
        chosen.choice.expected = chosen.expected;
        CreateFolder(chosen.battlePictures);
        Playtest::Session session(environment);
        return Finish(Playtest::PlayBattle(session, chosen.choice, chosen.battlePictures));
    }
    if (*chosen.career) {
        CreateFolder(chosen.careerPictures);
        Playtest::Session session(environment);
        return Finish(Playtest::PlayCareer(session, chosen.careerChoice, chosen.careerPictures));
    }
    // The script subcommand has no test of its own: it is the one left when none of the others was
    // given.
    Playtest::Session session(environment);
    return Finish(Playtest::Scenario(session, chosen.pictures).Play(chosen.script));
}

}

int main(int argc, char** argv) {
    Taldorin::Options options;
    CLI::App app("Drives Taldorin Tanks without a window.", "playtest");
    app.require_subcommand(1);
    // The shared options may come after the subcommand too.
    app.fallthrough();
    options.AddShared(app);
    // These defaults are set before parsing, so an option that writes to the same field still wins
    // over them.
    options.environment.dataFolder.clear();
    options.environment.language = "en";
    app.add_option("--seed", options.environment.seed, "The random seed");
    bool loopback = false;
    app.add_flag("--loopback", loopback, "Lets requests reach servers on this machine");
    Commands chosen;
    // A subcommand copies the fallthrough setting from its parent when it is added, so all of them
    // have to be added after it is set.
    chosen.content = app.add_subcommand("content", "Loads and checks all content");
    DeclarePlays(app, chosen);
    DeclareChecks(app, chosen);

    // Holds an exit code when the program should end here; when empty, the options are filled in
    // and the run goes on.
    if (const auto exit = Taldorin::ParseOrExit(app, argc, argv))
        return *exit;

    // A reference, so the seed and the other values parsed into the options are already in it.
    Environment& environment = options.environment;
    environment.contentFolders = Taldorin::ContentFolders();
    // Without --loopback the game runs offline.
    environment.network = loopback ? Environment::Network::Loopback : Environment::Network::Offline;
    SetLogThreshold(Severity::Warning);
    try {
        return Run(chosen, environment);
    } catch (const std::exception& failure) {
        // The text goes in as an argument, not as the format, so braces in a message are not taken
        // for placeholders.
        LogError("{}", failure.what());
        // The nested braces build an object with the one key "failed", so even a run cut short by
        // an exception ends with its JSON line and exit code 1.
        return Finish({{"failed", failure.what()}});
    }
}
