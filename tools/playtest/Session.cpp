#include "Session.h"

#include "app/Game.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Scenes.h"

namespace Playtest {

using namespace engine;

Session::Session(Environment given) : environment(std::move(given)) {
    if (environment.dataFolder.empty()) {
        std::string pattern = std::filesystem::temp_directory_path() / "taldorin-playtest-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder for the save");
        temporaryFolder = environment.dataFolder = pattern;
    }
    Start();
}

Session::~Session() {
    Quit();
    if (!temporaryFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporaryFolder, ignored);
    }
}

void Session::Start() {
    world = std::make_unique<World>(environment, clock);
    Taldorin::InstallGame(*world);
    Taldorin::StartGame(*world);
    // A player sees the first scene as soon as the window opens.
    constexpr double LongestFirstLoad = 10;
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
    for (int frame = 0; frame < count && world && !world->IsQuitRequested(); ++frame)
        world->RunFrame();
}

void Session::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool Session::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0 && !condition(); --frames)
        RunFrames();
    return condition();
}

void Session::Screenshot(const std::filesystem::path& file) {
    SaveScreenshot(*world, file);
}

}
