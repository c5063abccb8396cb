#pragma once

#include "Session.h"
#include "engine/math/Random.h"

#include <nlohmann/json_fwd.hpp>
#include <set>

namespace Playtest {

class Bot;

/// A control that a finger can reach now: visible, uncovered at its middle and not disabled.
struct ReachableControl {
    std::string name;
    /// Its name and shown text, in small letters.
    std::string words;
    engine::Vec2 middle{0};
    engine::Ref<engine::SceneObject> object;
};

std::vector<ReachableControl> ReachableControls(engine::World& world);

/// True for a control that by its words puts away what stands in the way: a back, close or later button.
bool PutsAway(const ReachableControl& control);

/// Plays the game at random for a span of game time, to find what breaks: taps, held presses and drags on what is on
/// the screen and anywhere else, several fingers at once, keys, losing the focus, going to the background, resizing
/// the window and moving the device's clock. It taps the controls that lead on more often than the others, so that
/// it gets into battles, where the battle bot now and then plays a stretch, and after a while it leans on the ways
/// out. It fails at the first error logged, and on a state that it cannot leave: one where for a minute of game time
/// nothing changed the screen, and then neither Escape nor a tap on each control that is there changes it.
class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed);
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    ~Monkey();

    /// Plays for that many minutes of game time; gives `screens` and `battles` reached, the scenes of the battles,
    /// `game_seconds`, `actions`, `restarts`, and `failed` with what went wrong.
    nlohmann::json Play(double minutes);

    /// Called after each frame with the number of frames played.
    void WatchFrames(std::function<void(long)> watcher) { frameWatcher = std::move(watcher); }

private:
    engine::World& World() { return session.GetWorld(); }
    void Act();
    std::vector<ReachableControl> Controls() { return ReachableControls(World()); }
    engine::Vec2 AnyPlace();
    void TapControl();
    void Press(engine::Vec2 place, double seconds, engine::Vec2 move);
    /// A slow drag to and fro from that place, as a player turns the camera to look around.
    void LookAround(engine::Vec2 from);
    void ManyFingers();
    void PressKey();
    void LoseFocus();
    void Resize();
    void MoveClock();
    void Fight();

    /// Runs frames, noting what was reached and keeping the game going when something in it quits.
    void Run(double seconds);
    void Look();
    std::string Signature();
    std::string ScreenName();
    bool InBattle();
    /// Cancels every finger that the monkey or its bot holds down.
    void LiftFingers();
    void Rescue();

    Session& session;
    engine::Random random;
    long frames = 0;
    long last = 0;
    bool rescuing = false;
    long lastChange = 0;
    std::string signature;
    std::set<std::string> screens;
    int battles = 0;
    std::set<std::string> battleScenes;
    bool wasInBattle = false;
    long battleSince = 0;
    int actions = 0;
    int restarts = 0;
    std::optional<std::string> failure;
    std::unique_ptr<Bot> bot;
    std::function<void(long)> frameWatcher;
};

}
