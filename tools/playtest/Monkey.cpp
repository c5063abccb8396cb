#include "Monkey.h"

#include "Bot.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "engine/ui/controls/Control.h"
#include "flow/loading/LoadingScreen.h"
#include "flow/menus/MenuManager.h"
#include "missions/Mission.h"
#include "missions/endless/EndlessManager.h"
#include "missions/tutorial/UIPageSequence.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace Playtest {

using namespace engine;

namespace {

/// Game seconds without any change on the screen after which the monkey tries every way out.
constexpr double StuckSeconds = 60;

/// How often it looks at what is on the screen.
constexpr double LookSeconds = 0.5;

/// How long the rescue lets the bot play a battle that seems stuck, as on a lesson's page.
constexpr double LessonSeconds = 40;

/// How long it looks around with a slow drag on the control that turns the camera, as a lesson's page may ask.
constexpr double LookAroundSeconds = 5;

/// The monkey's fingers; the battle bot's come after them.
constexpr int FirstFinger = 1;
constexpr int MostFingers = 5;

/// Words in a control's name or text that lead on through the menus into a battle, those that put away what stands in
/// the way, and those that lead out of a battle.
constexpr std::array LeadOn{"campaign", "special", "endless", "mission",  "active",
                            "chosen",   "start",   "deploy",  "continue", "battle"};
constexpr std::array PutAway{"back", "close", "later", "cancel", "claim", "collect", "skip", "accept", "ok", "resume"};
constexpr std::array LeadOut{"pauze", "pause", "abort", "quit", "home", "menu", "continue", "yes", "back"};

/// A battle lasts about this long before the monkey leans on the ways out.
constexpr double BattleSeconds = 150;

/// Window sizes at the shapes of phones, tablets and monitors, both ways round.
constexpr std::array<glm::ivec2, 7> Sizes{
    {{1280, 720}, {2400, 1080}, {1024, 768}, {720, 1280}, {1920, 1080}, {640, 360}, {1, 1}}};

constexpr std::array Keys{Key::W,      Key::A,      Key::S,         Key::D,        Key::Up,     Key::Down,
                          Key::Left,   Key::Right,  Key::Space,     Key::Return,   Key::Escape, Key::Tab,
                          Key::P,      Key::Q,      Key::E,         Key::R,        Key::F,      Key::Digit1,
                          Key::Digit2, Key::Digit3, Key::LeftShift, Key::Backspace};

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

template <size_t N>
bool Mentions(const std::string& text, const std::array<const char*, N>& words) {
    return std::ranges::any_of(words, [&](const char* word) { return text.find(word) != std::string::npos; });
}

}

std::vector<ReachableControl> ReachableControls(World& world) {
    std::vector<ReachableControl> found;
    const Interface& screen = world.Get<Interface>();
    world.Visit(Search::ActiveOnly, [&](SceneObject& object) {
        const Ref<SceneObject> own(object);
        if (FingerRouter::ControlOf(own) != own)
            return true;
        const std::optional<Rect> shown = screen.VisibleRect(object);
        if (!shown || screen.ControlAt(shown->Center()) != own)
            return true;
        if (const Ref<engine::Control> control = object.Find<engine::Control>(); control && !control->IsInteractable())
            return true;
        found.push_back({object.Name(), Lower(object.Name() + " " + screen.ShownText(object)), shown->Center(), own});
        return true;
    });
    return found;
}

bool PutsAway(const ReachableControl& control) {
    return Mentions(control.words, PutAway);
}

Monkey::Monkey(Session& session, std::uint64_t seed) : session(session), random(seed) {}

Monkey::~Monkey() = default;

nlohmann::json Monkey::Play(double minutes) {
    last = std::lround(minutes * 60 / FrameSeconds);
    Look();
    while (frames < last && !failure)
        Act();
    if (bot)
        bot->LetGo(), bot.reset();
    nlohmann::json report = {
        {"screens", screens},
        {"battles", battles},
        {"battle_scenes", battleScenes},
        {"game_seconds", std::round(frames * FrameSeconds)},
        {"actions", actions},
        {"restarts", restarts},
    };
    if (failure)
        report["failed"] = *failure;
    else if (LoggedErrorCount() > 0)
        report["failed"] = fmt::format("an error was logged by {:.0f} s", frames * FrameSeconds);
    return report;
}

void Monkey::Act() {
    ++actions;
    const bool battle = InBattle();
    const int roll = random.Range(0, 100);
    if (battle && roll < 25)
        Fight();
    else if (roll < 55)
        TapControl();
    else if (roll < 62)
        Press(AnyPlace(), random.Range(0.f, 0.4f), {});
    else if (roll < 72)
        Press(random.Value() < 0.5f ? AnyPlace() : World().Get<Screen>().Size() * 0.5f, random.Range(0.1f, 1.2f),
              random.InsideUnitCircle() * World().Get<Screen>().Size() * 0.6f);
    else if (roll < 78)
        ManyFingers();
    else if (roll < 88)
        PressKey();
    else if (roll < 92)
        Run(random.Range(0.5f, 6.f));
    else if (roll < 95)
        LoseFocus();
    else if (roll < 97)
        Resize();
    else
        MoveClock();
    Run(random.Range(0.05f, 0.6f));
}

Vec2 Monkey::AnyPlace() {
    const Vec2 size = World().Get<Screen>().Size();
    return {random.Range(0.f, size.x), random.Range(0.f, size.y)};
}

void Monkey::TapControl() {
    const std::vector<ReachableControl> controls = Controls();
    if (controls.empty())
        return Press(AnyPlace(), 0, {});
    // In a long battle the ways out weigh most, elsewhere the ways on.
    const bool leaving = InBattle() && (frames - battleSince) * FrameSeconds > BattleSeconds;
    std::vector<float> weights;
    float total = 0;
    for (const ReachableControl& control : controls) {
        const float onward = Mentions(control.words, LeadOn) ? 12.f : PutsAway(control) ? 3.f : 1.f;
        const bool out = Mentions(Lower(control.name), LeadOut);
        total += weights.emplace_back(leaving ? (out ? 12.f : 1.f) : onward);
    }
    float pick = random.Range(0.f, total);
    size_t chosen = 0;
    while (chosen + 1 < controls.size() && (pick -= weights[chosen]) > 0)
        ++chosen;
    Press(controls[chosen].middle, random.Value() < 0.8f ? 0 : random.Range(0.2f, 1.5f), {});
}

void Monkey::Press(Vec2 place, double seconds, Vec2 move) {
    constexpr int Steps = 6;
    Input& input = World().Get<Input>();
    input.FingerDown(FirstFinger, place);
    Run(FrameSeconds);
    for (int step = 1; step <= Steps && session.HasWorld(); ++step) {
        if (move != Vec2(0))
            World().Get<Input>().FingerMove(FirstFinger, place + move * (static_cast<float>(step) / Steps));
        Run(seconds / Steps);
    }
    World().Get<Input>().FingerUp(FirstFinger, place + move);
    Run(FrameSeconds);
}

void Monkey::LookAround(Vec2 from) {
    World().Get<Input>().FingerDown(FirstFinger, from);
    const long steps = std::lround(LookAroundSeconds / FrameSeconds);
    for (long step = 1; step <= steps && session.HasWorld(); ++step) {
        // Right and back again, never resting, so that the camera keeps turning.
        World().Get<Input>().FingerMove(FirstFinger, from + Vec2(std::sin(static_cast<float>(step) * 0.05f) * 150, 0));
        Run(FrameSeconds);
    }
    World().Get<Input>().FingerUp(FirstFinger, from);
    Run(FrameSeconds);
}

void Monkey::ManyFingers() {
    const int count = random.Range(2, MostFingers + 1);
    std::vector<Vec2> places;
    const std::vector<ReachableControl> controls = Controls();
    for (int finger = 0; finger < count; ++finger) {
        places.push_back(!controls.empty() && random.Value() < 0.5f ? random.Pick(controls).middle : AnyPlace());
        World().Get<Input>().FingerDown(FirstFinger + finger, places.back());
        Run(random.Range(0.f, 0.2f));
    }
    const int moves = random.Range(0, 10);
    for (int move = 0; move < moves; ++move) {
        const int finger = random.Range(0, count);
        places[static_cast<size_t>(finger)] += random.InsideUnitCircle() * 120.f;
        World().Get<Input>().FingerMove(FirstFinger + finger, places[static_cast<size_t>(finger)]);
        Run(random.Range(0.02f, 0.3f));
    }
    for (int finger = 0; finger < count; ++finger) {
        Input& input = World().Get<Input>();
        if (random.Value() < 0.2f)
            input.CancelFinger(FirstFinger + finger);
        else
            input.FingerUp(FirstFinger + finger, places[static_cast<size_t>(finger)]);
        Run(random.Range(0.f, 0.2f));
    }
}

void Monkey::PressKey() {
    const Key key = Keys[static_cast<size_t>(random.Range(0, static_cast<int>(Keys.size())))];
    World().Get<Input>().KeyDown(key);
    Run(random.Value() < 0.6f ? FrameSeconds : random.Range(0.1f, 3.f));
    World().Get<Input>().KeyUp(key);
}

void Monkey::LoseFocus() {
    const bool background = random.Value() < 0.4f;
    World().SetFocused(false);
    if (background)
        World().SetSuspended(true);
    Run(random.Range(0.f, 2.f));
    // In the background frames stop while real time goes on.
    if (background) {
        session.GetClock().Pass(random.Range(1.f, 600.f));
        World().SetSuspended(false);
    }
    World().SetFocused(true);
}

void Monkey::Resize() {
    const glm::ivec2 size = Sizes[static_cast<size_t>(random.Range(0, static_cast<int>(Sizes.size())))];
    World().Get<Screen>().Resize(size);
    Run(random.Range(0.f, 1.f));
    // Mostly back to a landscape window, where a player spends the game.
    if (random.Value() < 0.7f)
        World().Get<Screen>().Resize(Sizes[static_cast<size_t>(random.Range(0, 3))]);
}

void Monkey::MoveClock() {
    constexpr std::array<double, 6> Spans{5, 600, 3600, 86400, 86400 * 3, 86400 * 40};
    double seconds = Spans[static_cast<size_t>(random.Range(0, static_cast<int>(Spans.size())))] * random.Value();
    if (random.Value() < 0.3f)
        seconds = -seconds;
    VirtualClock& clock = session.GetClock();
    clock.SetUtcTicks(clock.UtcTicks() + static_cast<std::int64_t>(seconds * TicksPerSecond));
}

void Monkey::Fight() {
    if (!bot)
        bot = std::make_unique<Bot>(session, false);
    const long until = frames + std::lround(random.Range(5.f, 40.f) / FrameSeconds);
    while (frames < until && frames < last && bot && InBattle() && !failure) {
        bot->Act();
        Run(FrameSeconds);
    }
    if (bot)
        bot->LetGo();
    bot.reset();
}

void Monkey::Run(double seconds) {
    for (long frame = std::max(1L, std::lround(seconds / FrameSeconds));
         frame > 0 && (frames < last || rescuing) && !failure; --frame) {
        session.RunFrames();
        ++frames;
        if (frameWatcher)
            frameWatcher(frames);
        if (World().IsQuitRequested()) {
            // A player who quits starts the game again.
            bot.reset();
            session.Restart();
            ++restarts;
        }
        if (LoggedErrorCount() > 0) {
            failure = fmt::format("an error was logged at {:.1f} s, on {}", frames * FrameSeconds, ScreenName());
            return;
        }
        if (frames % std::lround(LookSeconds / FrameSeconds) == 0)
            Look();
    }
}

void Monkey::Look() {
    screens.insert(ScreenName());
    const bool battle = InBattle();
    if (battle && !wasInBattle) {
        ++battles;
        if (const Ref<::Mission> mission = World().Find<::Mission>())
            battleScenes.insert(mission->GetOwner().GetScene().Name());
        else
            battleScenes.insert("Endless");
        battleSince = frames;
    }
    wasInBattle = battle;
    if (std::string now = Signature(); now != signature) {
        signature = std::move(now);
        lastChange = frames;
    } else if (!rescuing && (frames - lastChange) * FrameSeconds > StuckSeconds)
        Rescue();
}

std::string Monkey::Signature() {
    std::string written = ScreenName();
    for (const ReachableControl& control : Controls())
        written += " " + control.name;
    // A battle whose objectives or lesson pages move on is going somewhere, though its screen stays the same.
    if (const Ref<::Mission> mission = World().Find<::Mission>())
        written += fmt::format(" objective {}", mission->CurrentObjectiveIndex());
    for (const Ref<UIPageSequence>& lesson : World().FindAll<UIPageSequence>())
        written += fmt::format(" page {}", lesson->currentIndex);
    return written;
}

std::string Monkey::ScreenName() {
    std::string name = World().GetScenes().Active().Name();
    for (const Ref<Taldorin::UI::MenuManager>& menus : World().FindAll<Taldorin::UI::MenuManager>())
        if (const std::string menu = menus->CurrentMenuName(); !menu.empty())
            name += "/" + menu;
    return name;
}

bool Monkey::InBattle() {
    // A battle waiting behind the loading screen's start button has not begun: the monkey's taps start it.
    if (const Ref<::LoadingScreen> loading = ::LoadingScreen::UnSafeInstance())
        if (loading->OverLay && loading->OverLay->IsActive())
            return false;
    const Ref<::Mission> mission = World().Find<::Mission>();
    return (mission && mission->IsActive()) || static_cast<bool>(EndlessManager::Instance);
}

void Monkey::LiftFingers() {
    Input& input = World().Get<Input>();
    for (int finger = FirstFinger; finger < FirstFinger + MostFingers; ++finger)
        input.CancelFinger(finger);
    if (bot)
        bot->LetGo();
}

void Monkey::Rescue() {
    const std::string stuck = signature;
    const auto changed = [&] { return !failure && Signature() != stuck; };
    lastChange = frames;
    // The ways out are all tried, even past the end of the play, with no finger left down from what was going on.
    rescuing = true;
    LiftFingers();
    const auto done = [this] { rescuing = false; };
    World().Get<Input>().KeyDown(Key::Escape);
    Run(FrameSeconds);
    World().Get<Input>().KeyUp(Key::Escape);
    Run(2);
    if (changed())
        return done();
    // A window shrunk to nearly nothing has no control to touch: the player would pull it back to size.
    if (const Vec2 size = World().Get<Screen>().Size(); std::min(size.x, size.y) < 100) {
        World().Get<Screen>().Resize(Sizes.front());
        Run(2);
        if (changed())
            return done();
    }
    // A lesson waits until the player does what its page asks: look around, drive, aim, fire.
    if (InBattle()) {
        for (const ReachableControl& control : Controls())
            if (control.name == "TouchPanel") {
                LookAround(control.middle);
                break;
            }
        Bot teacher(session, false);
        for (long until = frames + std::lround(LessonSeconds / FrameSeconds); frames < until && !changed();) {
            teacher.Act();
            Run(FrameSeconds);
        }
        teacher.LetGo();
        Run(FrameSeconds);
        if (changed())
            return done();
    }
    for (const ReachableControl& control : Controls()) {
        Press(control.middle, 0, {});
        Run(2);
        if (changed())
            return done();
    }
    done();
    if (!failure)
        failure = fmt::format("stuck at {:.0f} s: nothing changes '{}'", frames * FrameSeconds, stuck);
}

}
