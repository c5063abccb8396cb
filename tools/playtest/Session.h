#pragma once

#include "engine/scene/World.h"

#include <optional>

namespace Playtest {

/// A new, empty folder in the system's temporary one, for saves that a run makes and throws away. It goes, with
/// whatever is in it, when this does.
class ScratchFolder {
public:
    /// `purpose` becomes part of the folder's name, so that one left behind by a crash tells what made it.
    explicit ScratchFolder(std::string_view purpose);
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// The real game with its shipped content, on a virtual clock and without a window. Unless a data folder is given it
/// keeps its save in a temporary one, which goes with the session.
class Session {
public:
    explicit Session(engine::Environment environment);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    engine::World& GetWorld() { return *world; }
    bool HasWorld() const { return static_cast<bool>(world); }
    engine::VirtualClock& GetClock() { return clock; }

    /// Quits, which saves, and starts the game again on the same save, as a player who closes and reopens it.
    void Restart();

    /// The same, with a value of settings.yaml changed from then on, as in "first_scene=PublisherStart".
    void RestartWith(const std::string& setting);

    /// Quits for good; the session then has no world.
    void Quit();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// Runs frames until the condition holds; false when it still does not after that much game time.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// Writes what the player would see now.
    void Screenshot(const std::filesystem::path& file);

private:
    void Start();

    engine::Environment environment;
    engine::VirtualClock clock;
    std::optional<ScratchFolder> scratch;
    std::unique_ptr<engine::World> world;
};

}
