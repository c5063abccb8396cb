#include "Saves.h"

#include "Battle.h"
#include "Monkey.h"
#include "Scenario.h"
#include "app/Game.h"
#include "core/storage/EncryptedPrefs.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Interface.h"
#include "missions/Mission.h"

#include <nlohmann/json.hpp>

namespace Playtest {

using namespace engine;

namespace fs = std::filesystem;

namespace {

/// Game seconds within which the first mission must be running.
constexpr double BattlePatience = 90;

/// More than the garage holds, to turn past every vehicle once.
constexpr int MostVehicles = 40;

/// What stands in for a value of each kind of spoil.
std::string SpoiltText(const std::string& spoil) {
    if (spoil == "rubbish")
        return "#~%<rubbish>\x01\xff";
    if (spoil == "empty")
        return "";
    return std::to_string(std::numeric_limits<int>::max());
}

/// The game's systems on the save, without its scenes, so that nothing but the caller touches the values.
template <class Action>
void WithSave(const Environment& environment, Action action) {
    VirtualClock clock;
    World world(environment, clock);
    Taldorin::InstallGame(world);
    action(world.Get<Preferences>());
    world.Get<Preferences>().Flush();
    world.Quit();
}

void Spoil(Preferences& plain, const std::string& stored, const std::string& spoil) {
    const std::string text = SpoiltText(spoil);
    if (const std::optional<std::string> name = EncryptedPrefs::NameOf(stored))
        return EncryptedPrefs::SetString(*name, text);
    // A plain number stays a number when it is made huge, and becomes a text otherwise.
    if (spoil == "huge" && plain.GetString(stored, "-") == "-" && plain.GetInt(stored, 1) == plain.GetInt(stored, 2))
        return plain.SetInt(stored, std::numeric_limits<int>::max());
    if (spoil == "huge" && plain.GetString(stored, "-") == "-")
        return plain.SetFloat(stored, std::numeric_limits<float>::max());
    plain.SetString(stored, text);
}

/// Plays script lines, naming the line in what a failure says.
struct NamedSteps {
    Scenario& steps;
    void Do(const std::string& line) {
        try {
            steps.Do(line);
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("{}: {}", line, failure.what()));
        }
    }
    bool Holds(const std::string& condition) const { return steps.Holds(condition); }
};

/// Taps the control. Whatever opens by itself over it is put away as a player would: with the closest button that
/// closes what covers it, or else with the back key.
void TapThroughCovers(Session& session, NamedSteps& scenario, const std::string& name) {
    for (int tries = 0;; ++tries) {
        try {
            return scenario.Do("tap " + name);
        } catch (const std::exception&) {
            if (tries == 8)
                throw;
        }
        World& world = session.GetWorld();
        const Ref<SceneObject> target = world.FindByName(name);
        const Interface& screen = world.Get<Interface>();
        const std::optional<Rect> shown = target ? screen.VisibleRect(*target) : std::nullopt;
        const std::vector<ReachableControl> closers = [&] {
            std::vector<ReachableControl> all = ReachableControls(world);
            std::erase_if(all, [](const ReachableControl& control) { return !PutsAway(control); });
            return all;
        }();
        std::optional<Vec2> closer;
        for (Ref<SceneObject> cover = shown ? screen.TouchableAt(shown->Center()) : nullptr; cover && !closer;
             cover = cover->Parent())
            for (const ReachableControl& control : closers)
                if (control.object && (control.object == cover || control.object->IsUnder(*cover)))
                    closer = control.middle;
        Input& input = world.Get<Input>();
        if (closer) {
            input.FingerDown(1, *closer);
            session.RunFrames(2);
            session.GetWorld().Get<Input>().FingerUp(1, *closer);
        } else
            scenario.Do("key Escape");
        scenario.Do("wait 1");
    }
}

}

void EnterBattle(Session& session) {
    Scenario steps(session, ".");
    NamedSteps scenario{steps};
    const auto tap = [&](const std::string& name) { TapThroughCovers(session, scenario, name); };
    scenario.Do("wait until scene GUI 30");
    scenario.Do("wait 2");
    // The garage may open on a vehicle that the player looked at but does not own, which cannot go into battle:
    // the player turns back to one of theirs.
    for (int turn = 0; turn < MostVehicles && scenario.Holds("shown Plate/Lock"); ++turn) {
        tap("Plate/Previous");
        scenario.Do("wait 0.5");
    }
    tap("Campaign");
    // The mission screen opens at the furthest mission that the save allows; the first, always fought in a tank
    // that the player has, is the one to go to.
    scenario.Do("wait until shown Description/Start 10");
    scenario.Do("wait 1.5");
    for (int turn = 0; turn < 7 && !scenario.Holds("shown Pages/Episode1/Mission1"); ++turn) {
        tap("Episode/Previous");
        scenario.Do("wait 0.5");
    }
    if (scenario.Holds("shown Pages/Episode1/Mission1/Active"))
        tap("Pages/Episode1/Mission1/Active");
    scenario.Do("wait 0.3");
    tap("Difficulty/Normal");
    scenario.Do("wait 0.3");
    tap("Description/Start");
    scenario.Do("wait until shown StartBattle 60");
    scenario.Do("wait 1.5");
    tap("StartBattle");
    const bool started = session.RunUntil(
        [&] {
            const Ref<::Mission> mission = session.GetWorld().Find<::Mission>();
            return mission && mission->IsActive();
        },
        BattlePatience);
    if (!started)
        throw std::runtime_error("the mission does not get under way");
}

nlohmann::json SpoilSaves(Environment environment, const SaveSpoils& choice, const fs::path& pictures) {
    const std::vector<std::string>& spoils = choice.spoils;
    const ScratchFolder folder("saves");
    const fs::path original = folder.Path() / "original", spoilt = folder.Path() / "spoilt";

    environment.dataFolder = original;
    {
        Session session(environment);
        Monkey(session, environment.seed).Play(choice.minutes);
        BattleChoice first;
        first.limit = 300;
        PlayBattle(session, first, {});
    }
    const int errorsBefore = LoggedErrorCount();
    nlohmann::json report = {{"cases", 0}, {"failures", nlohmann::json::array()}};
    if (errorsBefore > 0)
        report["failed"] = "making the save logged errors";

    std::vector<std::string> keys;
    WithSave(environment, [&](Preferences& plain) { keys = plain.Keys(); });
    report["keys"] = keys.size();

    environment.dataFolder = spoilt;
    for (const std::string& key : keys) {
        if (!choice.only.empty() && EncryptedPrefs::NameOf(key).value_or(key) != choice.only)
            continue;
        for (const std::string& spoil : spoils) {
            fs::remove_all(spoilt);
            fs::copy(original, spoilt, fs::copy_options::recursive);
            std::string name = key;
            WithSave(environment, [&](Preferences& plain) {
                name = EncryptedPrefs::NameOf(key).value_or(key);
                Spoil(plain, key, spoil);
            });
            report["cases"] = report["cases"].get<int>() + 1;
            Session session(environment);
            try {
                EnterBattle(session);
            } catch (const std::exception& failure) {
                if (!pictures.empty() && session.HasWorld())
                    session.Screenshot(pictures / fmt::format("{}-{}.png", name, spoil));
                report["failures"].push_back({{"key", name}, {"spoil", spoil}, {"why", failure.what()}});
                LogWarning("{} made {}: {}", name, spoil, failure.what());
            }
        }
    }
    report["errors"] = LoggedErrorCount() - errorsBefore;
    if (!report["failures"].empty())
        report["failed"] = fmt::format("{} spoilt saves keep the game from a battle", report["failures"].size());
    return report;
}

}
