/*
 * Turns script text into touches, key presses, clock changes and waits on a running session. Each
 * line is split into words and the first word picks the step; a whole file and a single line go
 * through the same dispatch. A failing step throws, which reaches the caller of a single line but
 * becomes the `failed` entry when a file is played. Objects are looked up by name again at each
 * use, so scripts keep working after a restart replaces the world.
 */
#include "Scenario.h"

#include "Bot.h"

#include "core/storage/EncryptedPrefs.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Interface.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace Playtest {

using namespace engine;

namespace {

// Seconds of game time that `wait until` and `fight until` allow when the condition ends in no
// number of its own.
constexpr double DefaultPatience = 10;

/// The finger that scripts use; the mouse and real touches never reach a playtest.
constexpr int ScriptFinger = 1;

/// The steps of a scripted drag, which real fingers make too.
constexpr int DragSteps = 8;

struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Splits a line at spaces, keeping "quoted words" together.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // `started` tells an empty quoted word from no word at all: `""` yields one empty word, while
    // two spaces in a row yield nothing.
    bool quoted = false, started = false;
    for (const char letter : line) {
        // A quote may open in the middle of a word, so `Shop/"Buy now"` is the single word
        // `Shop/Buy now`.
        if (letter == '"') {
            quoted = !quoted;
            started = true;
        } else if (letter == ' ' && !quoted) {
            if (started)
                words.push_back(std::exchange(word, {}));
            started = false;
        } else {
            word += letter;
            started = true;
        }
    }
    if (quoted)
        throw StepFailure("a quote is not closed");
    if (started)
        words.push_back(word);
    return words;
}

// The fallback serves only for a word that is absent; one that is there but malformed throws.
double Number(const std::vector<std::string>& words, size_t index, double fallback) {
    if (index >= words.size())
        return fallback;
    try {
        size_t used = 0;
        const double value = std::stod(words[index], &used);
        // stod stops at the first character it cannot use, so `1.5x` reads as 1.5 with 3 of 4
        // characters used and is refused. It also accepts `inf` and `nan`, which would make no
        // sense as a duration.
        if (used == words[index].size() && std::isfinite(value))
            return value;
    } catch (const std::exception&) {
    }
    throw StepFailure(fmt::format("'{}' is no number", words[index]));
}

// The result refers into `words`, so the list must outlive it.
const std::string& Word(const std::vector<std::string>& words, size_t index, std::string_view what) {
    if (index >= words.size())
        throw StepFailure(fmt::format("it lacks {}", what));
    return words[index];
}

}

nlohmann::json Scenario::Play(const std::filesystem::path& script) {
    std::ifstream file(script);
    if (!file)
        throw std::runtime_error(fmt::format("{}: cannot be read", script.string()));
    nlohmann::json result = {{"script", script.filename().string()}, {"steps", 0}};
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (const size_t comment = line.find('#'); comment != line.npos)
            line.erase(comment);
        // Splitting happens inside the try, so an unclosed quote is also reported with its line
        // number. The first failure ends the script, and blank lines are numbered but not counted
        // as steps.
        try {
            const Words words = SplitWords(line);
            if (words.empty())
                continue;
            Step(words);
            result["steps"] = result["steps"].get<int>() + 1;
        } catch (const std::exception& failure) {
            result["failed"] = fmt::format("{}:{}: {}", script.filename().string(), number, failure.what());
            LogError("{}", result["failed"].get<std::string>());
            break;
        }
    }
    return result;
}

void Scenario::Do(const std::string& line) {
    const Words words = SplitWords(line);
    if (!words.empty())
        Step(words);
}

bool Scenario::Holds(const std::string& condition) const {
    return Holds(SplitWords(condition));
}

// PlaceOf runs before Press is entered, so a missing or covered control fails without leaving a
// finger down. The `until` forms must be tested before plain `wait`, which would otherwise try to
// read `until` as a number.
void Scenario::Step(const Words& words) {
    const std::string& verb = words[0];
    if (verb == "tap")
        Press(PlaceOf(Word(words, 1, "a control")), 0, {});
    else if (verb == "hold")
        Press(PlaceOf(Word(words, 1, "a control")), Number(words, 2, 1), {});
    else if (verb == "drag")
        Press(PlaceOf(Word(words, 1, "a control")), Number(words, 4, 0.3), {Number(words, 2, 0), Number(words, 3, 0)});
    else if (verb == "key")
        PressKey(Word(words, 1, "a key"), Number(words, 2, 0));
    else if (verb == "wait" && words.size() > 1 && words[1] == "until") {
        // A copy, because TakePatience shortens it: `wait until shown Shop 20` tests `shown Shop`
        // for up to 20 seconds.
        Words tested(words.begin() + 2, words.end());
        const double patience = TakePatience(tested);
        if (!session.RunUntil([&] { return Holds(tested); }, patience))
            throw StepFailure(fmt::format("still not so after {} s", patience));
    } else if (verb == "fight" && words.size() > 1 && words[1] == "until")
        Fight(Words(words.begin() + 2, words.end()));
    else if (verb == "wait")
        session.RunSeconds(Number(words, 1, 1));
    else if (verb == "expect") {
        if (!Holds(Words(words.begin() + 1, words.end())))
            throw StepFailure("it is not so");
    } else if (verb == "clock")
        MoveClock(Word(words, 1, "an amount"));
    else if (verb == "restart")
        session.Restart();
    else if (verb == "set")
        session.RestartWith(Word(words, 1, "a KEY=VALUE"));
    else if (verb == "screenshot")
        session.Screenshot(pictures / (Word(words, 1, "a name") + ".png"));
    else if (verb == "list")
        List();
    else
        throw StepFailure(fmt::format("there is no step '{}'", verb));
}

double Scenario::TakePatience(Words& condition) {
    // A condition of two words keeps its number, so `timescale 0` waits the default time for scale
    // 0, while `timescale 0 20` waits 20 seconds for it.
    if (condition.size() <= 2 || !std::isdigit(static_cast<unsigned char>(condition.back()[0])))
        return DefaultPatience;
    const double patience = Number(condition, condition.size() - 1, DefaultPatience);
    condition.pop_back();
    return patience;
}

void Scenario::Fight(Words condition) {
    const double patience = TakePatience(condition);
    Bot bot(session, false);
    const bool done = session.RunUntil(
        [&] {
            // The condition is tested before the bot acts, so a fight whose goal is already met
            // makes no move.
            if (Holds(condition))
                return true;
            bot.Act();
            return false;
        },
        patience);
    // The bot lets go and one more frame runs before a failure is thrown, so both outcomes leave
    // the session in the same way.
    bot.LetGo();
    session.RunFrames();
    if (!done)
        throw StepFailure(fmt::format("still not so after {} s of battle", patience));
}

// Kinds that concern no object are answered first; whatever remains needs an object's name as its
// second word.
bool Scenario::Holds(const Words& condition) const {
    World& world = session.GetWorld();
    const std::string& kind = Word(condition, 0, "a condition");
    if (kind == "scene")
        return world.GetScenes().IsLoaded(Word(condition, 1, "a scene"));
    if (kind == "no" && condition.size() > 2 && condition[1] == "scene")
        return !world.GetScenes().IsLoaded(condition[2]);
    if (kind == "timescale")
        return std::abs(world.GetClock().Scale() - Number(condition, 1, 1)) < 1e-4;
    if (kind == "saved") {
        const std::string& key = Word(condition, 1, "a key");
        const std::string& value = Word(condition, 2, "a value");
        const Preferences& plain = world.Get<Preferences>();
        if (plain.HasKey(key)) {
            // The integer reading is the default for the string reading, and the float reading is
            // compared separately, so a script need not say which kind of value is stored. An
            // encrypted value is consulted only when no plain key has that name.
            const std::string stored = plain.GetString(key, fmt::format("{}", plain.GetInt(key)));
            return stored == value || fmt::format("{}", plain.GetFloat(key)) == value;
        }
        return EncryptedPrefs::HasKey(key) && EncryptedPrefs::GetString(key) == value;
    }

    const std::string& name = Word(condition, 1, "an object");
    const Ref<SceneObject> object = world.FindByName(name);
    const Interface& screen = world.Get<Interface>();
    // A missing object counts as not visible, so `hidden NAME` holds for it, and `shown` and
    // `text` do not.
    const bool visible = object && screen.VisibleRect(*object);
    if (kind == "shown")
        return visible;
    if (kind == "hidden")
        return !visible;
    if (kind == "text")
        return visible && screen.ShownText(*object).find(Word(condition, 2, "the words")) != std::string::npos;
    throw StepFailure(fmt::format("there is no condition '{}'", kind));
}

Vec2 Scenario::PlaceOf(const std::string& name) const {
    World& world = session.GetWorld();
    const Ref<SceneObject> object = world.FindByName(name);
    if (!object)
        throw StepFailure(fmt::format("there is no active object '{}'", name));
    const Interface& screen = world.Get<Interface>();
    const std::optional<Rect> shown = screen.VisibleRect(*object);
    if (!shown)
        throw StepFailure(fmt::format("'{}' is not on the screen", name));
    // The middle of the visible part, which differs from the object's own middle when it is partly
    // cut off.
    const Vec2 middle = shown->Center();
    const Ref<SceneObject> control = screen.ControlAt(middle);
    // Controls are compared, not objects, so naming a label inside a button works as long as that
    // button is what a finger would reach there.
    if (control != FingerRouter::ControlOf(object)) {
        const std::string cover = screen.TouchableAt(middle) ? screen.TouchableAt(middle)->Name() : "nothing";
        throw StepFailure(fmt::format("'{}' is covered by '{}'", name, cover));
    }
    return middle;
}

void Scenario::Press(Vec2 place, double seconds, Vec2 move) {
    Input& input = session.GetWorld().Get<Input>();
    input.FingerDown(ScriptFinger, place);
    // The game must run a frame with the finger down before it moves or lifts; with zero seconds
    // this frame is the whole tap.
    session.RunFrames();
    if (move != Vec2(0)) {
        for (int step = 1; step <= DragSteps; ++step) {
            // Moving (0, 120) over 0.5 seconds puts the finger 15 further at each of the 8 steps,
            // 0.0625 seconds apart, and the last lands on the full distance.
            input.FingerMove(ScriptFinger, place + move * (static_cast<float>(step) / DragSteps));
            session.RunSeconds(seconds / DragSteps);
        }
    } else
        session.RunSeconds(seconds);
    input.FingerUp(ScriptFinger, place + move);
    session.RunFrames();
}

void Scenario::PressKey(const std::string& name, double seconds) {
    const std::optional<Key> key = ParseKey(name);
    if (!key)
        throw StepFailure(fmt::format("there is no key '{}'", name));
    Input& input = session.GetWorld().Get<Input>();
    input.KeyDown(*key);
    // This frame comes on top of the hold time, so a key with zero seconds is still down for one
    // frame.
    session.RunFrames();
    session.RunSeconds(seconds);
    input.KeyUp(*key);
    session.RunFrames();
}

void Scenario::MoveClock(const std::string& amount) {
    // Strips a unit letter so that Number can check the rest: `-1d` becomes -1, then -86400
    // seconds.
    const Words parts{amount.substr(0, amount.size() - (std::isalpha(amount.back()) ? 1 : 0))};
    double seconds = Number(parts, 0, 0);
    switch (amount.back()) {
    case 'h': seconds *= 3600; break;
    case 'd': seconds *= 86400; break;
    default: break;
    }
    VirtualClock& clock = session.GetClock();
    // Scaled to ticks before the cast, which keeps fractions of a second.
    clock.SetUtcTicks(clock.UtcTicks() + static_cast<std::int64_t>(seconds * TicksPerSecond));
}

void Scenario::List() const {
    World& world = session.GetWorld();
    const Interface& screen = world.Get<Interface>();
    world.Visit(Search::ActiveOnly, [&](SceneObject& object) {
        // Only an object that is its own control is printed, so parts belonging to a button are
        // not listed separately.
        if (FingerRouter::ControlOf(Ref<SceneObject>(object)) == Ref<SceneObject>(object) && screen.VisibleRect(object))
            std::cout << "control " << object.Name() << ": " << screen.ShownText(object) << '\n';
        return true;
    });
}

}
