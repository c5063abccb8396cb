/*
 * Plays a chosen battle in the running game and reports how it went as JSON. PlayBattle first
 * writes unlocks, controls and vehicle to the save and restarts the session on it, then goes
 * through the menus by a scenario, and then hands over to FightBattle. There each pass of the loop
 * looks for an end or a screen to answer, and otherwise lets the bot act and the game run on.
 * Report turns the counts into fields and adds `failed` when a condition for a pass is not met.
 */
#include "Battle.h"

#include "Bot.h"
#include "Scenario.h"
#include "combat/vehicles/CharacterShip.h"
#include "core/data/Database.h"
#include "core/data/MissionDataObject.h"
#include "core/data/ShipStats.h"
#include "core/events/EventManager.h"
#include "core/storage/EncryptedPrefs.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "core/storage/SerializeToString.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "flow/account/Account.h"
#include "flow/progress/LevelManager.h"
#include "missions/endless/EndlessManager.h"

#include <chrono>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace Playtest {

using namespace engine;

namespace {

/// The first mission of each episode of the campaign, whose pages the mission screen turns.
constexpr std::array FirstOfEpisode{1, 4, 11, 18, 25, 29, 36};
constexpr int LastTankMission = 28;

/// After the end the bot lets the end of the battle play, so that its screens run too.
constexpr double AfterTheEnd = 8;

/// A picture this often while the battle runs, when pictures are wanted.
constexpr double PictureSeconds = 30;

// Indexed by the choice's difficulty, which must lie between 0 and 2. The words are also part of
// the path of the tab that is tapped.
const std::array<const char*, 3> DifficultyTabs{"Normal", "Hard", "Veteran"};

// Counts the episodes begun, from 1 as the pages are named: mission 12 is past 1, 4 and 11, and so
// in episode 3.
int EpisodeOf(int mission) {
    int episode = 0;
    for (const int first : FirstOfEpisode)
        episode += mission >= first;
    return episode;
}

/// Opens the list of a saved difficulty list far enough for the level to reach the difficulty.
void UnlockDifficulty(const std::string& key, int level, int difficulty) {
    Preferences& plain = Preferences::Current();
    std::vector<int> list = SerializeToString::XmlDeserializeFromString<std::vector<int>>(plain.GetString(key, ""))
                                .value_or(std::vector<int>{});
    // The list is indexed by the level itself, so level 5 needs six entries. New ones are 0.
    if (list.size() < static_cast<size_t>(level) + 1)
        list.resize(static_cast<size_t>(level) + 1, 0);
    int& entry = list[static_cast<size_t>(level)];
    // Keeps a higher difficulty that the save has already opened.
    entry = std::max(entry, difficulty);
    plain.SetString(key, SerializeToString::XmlSerializeToString(list));
}

/// The battle unlocked, and the vehicle that it is balanced for chosen with its upgrades, in the save of the
/// running game; the game is then started again on it.
void PrepareSave(Session& session, const BattleChoice& choice) {
    Ref<MissionDataObject> data;
    if (choice.kind == BattleChoice::Kind::Mission) {
        // The greater of the two is stored, so that a save further on is not set back.
        SecurePlayerPrefs::SetInt("completedLevel",
                                  std::max(SecurePlayerPrefs::GetInt("completedLevel", 1), choice.number));
        UnlockDifficulty("DifficultyUnlocked", choice.number, choice.difficulty);
        data = Database::Instance().GetMission(choice.number);
    } else if (choice.kind == BattleChoice::Kind::Special) {
        SecurePlayerPrefs::SetInt("completedSpecialMission",
                                  std::max(SecurePlayerPrefs::GetInt("completedSpecialMission", 1), choice.number));
        UnlockDifficulty("SpecialDifficultyUnlocked", choice.number, choice.difficulty);
        data = Database::Instance().GetSpecialMission(choice.number);
    } else {
        // The endless mode is balanced for no vehicle: it is played in the tank of one who has come through the
        // campaign's tank missions.
        data = Database::Instance().GetMission(LastTankMission);
    }

    Account& account = Account::Instance();
    // Set on every run, so that it does not hang on the controls that the save had.
    account.SetMovementControls(ThrottleType::Joystick);
    account.SetRotateControls(ControlType::Touch);
    account.SetAutoAim(true);
    // Without data, or without an entry for this difficulty, the vehicle stays the one that the
    // save had.
    if (data && static_cast<size_t>(choice.difficulty) < data->DifficultyModifiers.size()) {
        const MissionDataObject::Difficulty& balance =
            data->DifficultyModifiers[static_cast<size_t>(choice.difficulty)];
        const Found<Database::Tank> tank = Database::Instance().GetTank(balance.TargetShip);
        if (!tank)
            throw std::runtime_error(
                fmt::format("{}: there is no vehicle {} to balance for", data->LogName(), balance.TargetShip));
        // A vehicle with saved stats keeps those not set below; one without them starts from the
        // defaults.
        ShipStats stats = ShipStats::Load(tank->ID).value_or(CharacterShip::CreateDefaultShipsStats(false));
        stats.Unlocked = true;
        // Levels are set and not only raised, so upgrades above the target come down to it.
        for (UpgradeSlotInfo& slot : stats.Upgrades)
            slot.Level =
                choice.upgraded ? ShipStats::MaxLevel : std::clamp(balance.TargetUpgrades, 0, ShipStats::MaxLevel);
        stats.Save(tank->ID);
        account.SetCurrentShipIndex(balance.TargetShip);
        account.SaveShipIndex();
    }
    // Saved before the restart, as the game begins again from what is stored.
    account.Save();
    EncryptedPrefs::Save();
    session.Restart();
}

/// What `FightBattle` gives, from what the fight came to; `failed` when it is no pass.
nlohmann::json Report(const BattleChoice& choice, Bot& bot, const std::string& outcome, double gameSeconds, int waves,
                      int highestWave, bool revived) {
    nlohmann::json report = {
        {"battle",
         choice.kind == BattleChoice::Kind::Endless
             ? std::string("endless")
             : fmt::format("{}:{}", choice.kind == BattleChoice::Kind::Special ? "special" : "mission", choice.number)},
        {"difficulty", choice.difficulty},
        {"upgraded", choice.upgraded},
        {"idle", choice.idle},
        {"outcome", outcome},
        {"game_seconds", std::round(gameSeconds * 10) / 10},
        {"kills", bot.Kills()},
        {"waves", waves},
        {"stuck_units", bot.StuckUnits()},
        {"bosses", bot.BossesSeen()},
    };
    const bool endless = choice.kind == BattleChoice::Kind::Endless;
    if (endless) {
        report["revived"] = revived;
        report["wave_reached"] = highestWave;
    } else if (outcome == "defeat")
        report["cause"] = bot.LossCause();
    // The first condition that holds gives the reason: a defeat where only victory was expected
    // hides stuck units here, though `stuck_units` still counts them.
    if (!choice.expected.empty() &&
        std::find(choice.expected.begin(), choice.expected.end(), outcome) == choice.expected.end())
        report["failed"] = fmt::format("the outcome is {}, not {}", outcome, fmt::join(choice.expected, " or "));
    else if (bot.StuckUnits() > 0)
        report["failed"] = fmt::format("{} units were stuck", bot.StuckUnits());
    else if (endless && waves < choice.leastWaves)
        report["failed"] = fmt::format("{} waves were cleared, not {}", waves, choice.leastWaves);
    else if (endless && outcome == "defeat" && !choice.idle && !revived)
        report["failed"] = "the run ended without the revive";
    return report;
}

}

void EnterByMenus(Scenario& scenario, const BattleChoice& choice) {
    scenario.Do("wait until scene GUI 20");
    // What opens by itself over the menu is put away first.
    scenario.Do("wait 2");
    if (scenario.Holds("shown DailyCalendar/Bar/Back"))
        scenario.Do("tap DailyCalendar/Bar/Back");
    scenario.Do("wait 0.6");
    if (choice.kind == BattleChoice::Kind::Endless) {
        scenario.Do("tap Endless");
    } else {
        const bool special = choice.kind == BattleChoice::Kind::Special;
        scenario.Do(special ? "tap SpecialMissions" : "tap Campaign");
        scenario.Do("wait 0.8");
        // A screen's help opens by itself the first time.
        if (scenario.Holds("shown Missions/Help/Close"))
            scenario.Do("tap Missions/Help/Close");
        const std::string page = special ? "Operations1" : fmt::format("Episode{}", EpisodeOf(choice.number));
        const std::string button = fmt::format("Pages/{}/Mission{}", page, choice.number);
        // Presses Next at most seven times, as many as there are episodes, and stops as soon as
        // the mission's button shows. Mission 12 is looked for as Pages/Episode3/Mission12.
        for (int turn = 0; turn < 7 && !scenario.Holds("shown " + button); ++turn) {
            scenario.Do("tap Episode/Next");
            scenario.Do("wait 0.4");
        }
        if (scenario.Holds("shown " + button + "/Active"))
            scenario.Do("tap " + button + "/Active");
        scenario.Do("wait 0.3");
        const std::string tab =
            fmt::format("Picker/Difficulty/{}", DifficultyTabs[static_cast<size_t>(choice.difficulty)]);
        // Looked at first, so that a difficulty not on offer gives an error that names it and not
        // just a failed tap.
        if (!scenario.Holds("shown " + tab))
            throw std::runtime_error(fmt::format("the mission screen offers no {} for this mission",
                                                 DifficultyTabs[static_cast<size_t>(choice.difficulty)]));
        scenario.Do("tap " + tab);
        scenario.Do("wait 0.3");
        scenario.Do("tap Description/Start");
    }
    // The battle has to load after the press, so its start button is waited for before it is
    // tapped.
    scenario.Do("wait until shown StartBattle 60");
    scenario.Do("wait 1.5");
    scenario.Do("tap StartBattle");
}

// Kind and number are set only once they have passed the checks, so a throw leaves the choice as
// it was. For endless the number is not touched.
void BattleChoice::Choose(const std::string& written) {
    if (written == "endless") {
        kind = Kind::Endless;
        return;
    }
    const size_t colon = written.find(':');
    const std::string word = written.substr(0, colon);
    int number = 0;
    if (colon != written.npos) {
        const std::string digits = written.substr(colon + 1);
        // Three digits at most, so that `stoi` cannot overflow. A missing colon, a sign or a
        // letter leaves 0, which the range checks turn down: mission:12 gives 12, while mission:1x
        // throws.
        if (!digits.empty() && digits.size() < 4 && std::all_of(digits.begin(), digits.end(), ::isdigit))
            number = std::stoi(digits);
    }
    if (word == "mission" && number >= 1 && number <= LevelManager::LastLevelIndex)
        kind = Kind::Mission;
    else if (word == "special" && number >= 1 && number <= LevelManager::LastSpecialMissionIndex)
        kind = Kind::Special;
    else
        throw std::runtime_error(fmt::format("'{}' is no battle: mission:1..{}, special:1..{} or endless", written,
                                             LevelManager::LastLevelIndex, LevelManager::LastSpecialMissionIndex));
    this->number = number;
}

nlohmann::json PlayBattle(Session& session, const BattleChoice& choice, const std::filesystem::path& pictures) {
    // Taken before the save is prepared, so `wall_seconds` counts the restart and the menus too,
    // unlike `game_seconds`.
    const auto wallStart = std::chrono::steady_clock::now();
    PrepareSave(session, choice);
    Scenario scenario(session, pictures.empty() ? std::filesystem::path(".") : pictures);
    EnterByMenus(scenario, choice);
    nlohmann::json report = FightBattle(session, scenario, choice, pictures);
    report["wall_seconds"] =
        std::round(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count() * 10) / 10;
    return report;
}

nlohmann::json FightBattle(Session& session, Scenario& scenario, const BattleChoice& choice,
                           const std::filesystem::path& pictures) {
    Bot bot(session, choice.idle);
    int waves = 0;
    int highestWave = 0;
    // The counters are captured by reference and end with this call, as does the bot that the
    // callbacks are tied to.
    EventManager::OnWaveClear.Add(Callback<void(int)>(&bot, [&waves](int) { ++waves; }));
    EventManager::OnWaveStart.Add(
        Callback<void(int)>(&bot, [&highestWave](int wave) { highestWave = std::max(highestWave, wave); }));
    World* world = &session.GetWorld();
    const double start = world->GetClock().Time();
    double nextPicture = start;
    // Stays so unless the loop finds an end before one of its limits.
    std::string outcome = "timeout";
    bool revived = false;
    const auto picture = [&](const std::string& name) {
        if (!pictures.empty())
            session.Screenshot(pictures / (name + ".png"));
    };
    // Game time stands still while a screen is open; the frames shown count too, so that a battle stuck behind
    // one still ends.
    const double frameStart = world->GetClock().UnscaledTime();
    // With a limit of 1200 the loop stops at 1200 game seconds or 2400 unscaled ones, whichever
    // comes first. Both are checked only between passes, so a scenario's waits can run a little
    // over.
    while (world->GetClock().Time() - start < choice.limit &&
           world->GetClock().UnscaledTime() - frameStart < choice.limit * 2) {
        const double now = world->GetClock().Time();
        // The first picture comes at once. Adding to the planned time and not to `now` keeps the
        // spacing at 30 seconds: battle-0000, then battle-0030.
        if (!pictures.empty() && now >= nextPicture) {
            picture(fmt::format("battle-{:04.0f}", now - start));
            nextPicture += PictureSeconds;
        }
        // Each screen answered ends the pass with `continue`, so the bot does not act on a battle
        // that stands behind it. The limits are then checked again before the next look.
        if (choice.kind == BattleChoice::Kind::Endless) {
            // Between waves the next one is chosen, the one revive is taken, and the end of the run ends it.
            if (scenario.Holds("shown EndofEndless/Card")) {
                outcome = "defeat";
                break;
            }
            if (scenario.Holds("shown EmergencyRepair/Panel/Buttons/Accept")) {
                bot.LetGo();
                picture("revive");
                scenario.Do("wait 1");
                // An idle run declines, and Report allows for that: it asks for the revive only
                // when the bot plays.
                if (!choice.idle) {
                    scenario.Do("tap EmergencyRepair/Panel/Buttons/Accept");
                    revived = true;
                } else
                    scenario.Do("tap EmergencyRepair/Panel/Buttons/Decline");
                continue;
            }
            // The loading screen comes back between waves and after the revive.
            if (scenario.Holds("shown StartBattle")) {
                bot.LetGo();
                scenario.Do("wait 1.5");
                scenario.Do("tap StartBattle");
                continue;
            }
            if (scenario.Holds("shown WaveComplete/Card/Buttons/NextWave")) {
                bot.LetGo();
                scenario.Do("wait 4");
                picture(fmt::format("wave-{}", waves));
                scenario.Do("tap WaveComplete/Card/Buttons/NextWave");
                continue;
            }
        } else if (const std::optional<std::string> ended = bot.MissionOutcome()) {
            outcome = *ended;
            break;
        }
        // The bot decides on the state that the last frames left, and then the game runs on with
        // what it did.
        bot.Act();
        session.RunFrames();
    }
    // Measured before the end plays on, so those 8 seconds do not count as battle time.
    const double gameSeconds = world->GetClock().Time() - start;
    bot.LetGo();
    // A timeout has no end to play out, so it goes straight to the report.
    if (outcome != "timeout") {
        picture("outcome");
        session.RunSeconds(AfterTheEnd);
        picture("end");
    }
    return Report(choice, bot, outcome, gameSeconds, waves, highestWave, revived);
}

}
