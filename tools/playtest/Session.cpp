/*
 * Runs the game one world at a time, advancing it only when a caller asks for frames. The
 * environment and clock outlive each world, so changed settings and moved time carry over a
 * restart, while references into the old world do not.
 */
#include "Session.h"

#include "app/Game.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Scenes.h"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>

namespace Playtest {

using namespace engine;

ScratchFolder::ScratchFolder(std::string_view purpose) {
    std::string pattern = std::filesystem::temp_directory_path() / fmt::format("taldorin-{}-XXXXXX", purpose);
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error(fmt::format("cannot make a temporary folder in {}: {}",
                                             std::filesystem::temp_directory_path().string(), std::strerror(errno)));
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Session::Session(Environment given) : environment(std::move(given)) {
    if (environment.dataFolder.empty())
        environment.dataFolder = scratch.emplace("playtest").Path();
    Start();
}

Session::~Session() {
    // Quitting here, before the members go, lets the game save while the scratch folder still
    // exists.
    Quit();
}

void Session::Start() {
    world = std::make_unique<World>(environment, clock);
    Taldorin::InstallGame(*world);
    Taldorin::StartGame(*world);
    // A player sees the first scene as soon as the window opens.
    constexpr double LongestFirstLoad = 10;
    // The result is not checked: a load still busy after 10 seconds of game time does not fail the
    // start.
    RunUntil([this] { return !world->GetScenes().IsBusy(); }, LongestFirstLoad);
}

void Session::Restart() {
    Quit();
    Start();
}

void Session::RestartWith(const std::string& setting) {
    environment.settings.push_back(setting);
    Restart();
}

void Session::Quit() {
    if (!world)
        return;
    world->Quit();
    world.reset();
}

void Session::RunFrames(int count) {
    // Stops early once the game asks to quit, so fewer frames than `count` may run.
    for (int frame = 0; frame < count && world && !world->IsQuitRequested(); ++frame)
        world->RunFrame();
}

void Session::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool Session::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0 && !condition(); --frames)
        RunFrames();
    // The condition is asked again after the loop, so one with side effects must bear an extra
    // call.
    return condition();
}

void Session::Screenshot(const std::filesystem::path& file) {
    SaveScreenshot(*world, file);
}

}
