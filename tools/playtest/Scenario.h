#pragma once

#include "Session.h"

#include <nlohmann/json_fwd.hpp>

namespace Playtest {

/// Plays a scenario script against the game, as a player would: by fingers on the controls that are on the screen,
/// and by keys. One step a line; `#` starts a comment.
///
///     tap Play                     a finger down and up at the middle of a visible, uncovered control
///     hold Fire 1.5                the same, held for that many seconds
///     drag Joystick 0 120 0.5      from the control's middle, that many pixels right and up, over that time
///     key Space [1]                a key, pressed for a frame or held for that many seconds
///     wait 2                       lets game frames pass
///     wait until CONDITION [20]    ... until the condition holds, failing after that many seconds (10)
///     fight until CONDITION [300]  the same while the battle bot plays by touch, as a player would
///     expect CONDITION             fails unless it holds now
///     clock +3600 | clock -1d      moves the device's clock, as its owner would, in seconds, hours (h) or days (d)
///     restart                      quits, which saves, and starts the game again on the same save
///     set KEY=VALUE                the same, with a value of settings.yaml changed from then on
///     screenshot NAME              a PNG of the screen in the pictures folder
///     list                         prints the visible controls and texts
///
/// Conditions: `shown NAME`, `hidden NAME`, `text NAME "words"` (the object's visible text holds the words),
/// `scene NAME` (loaded), `no scene NAME`, `saved KEY VALUE` (a plain saved value), `timescale N`.
/// A NAME is an object's name or a path of names, as `Shop/Buy`.
class Scenario {
public:
    Scenario(Session& session, std::filesystem::path pictures) : session(session), pictures(std::move(pictures)) {}

    /// Plays the whole file; gives the steps done and, when one failed, its place and why.
    nlohmann::json Play(const std::filesystem::path& script);

    /// Plays one line; throws, saying why, when it fails.
    void Do(const std::string& line);

    /// True when the condition holds now.
    bool Holds(const std::string& condition) const;

private:
    using Words = std::vector<std::string>;

    void Step(const Words& words);

    /// Takes a trailing number of seconds off the condition, or gives the default.
    static double TakePatience(Words& condition);
    void Fight(Words condition);
    bool Holds(const Words& condition) const;
    engine::Vec2 PlaceOf(const std::string& name) const;
    void Press(engine::Vec2 place, double seconds, engine::Vec2 move);
    void PressKey(const std::string& name, double seconds);
    void MoveClock(const std::string& amount);
    void List() const;

    Session& session;
    std::filesystem::path pictures;
};

}
