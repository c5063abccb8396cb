/*
 * Opens a new session for each of the two languages and has its library and scene loader load what
 * they can list. Each item is loaded under Guard, so one that throws is logged by its path and the
 * rest are still tried. Failures go to the log alone; the JSON that comes back holds only
 * languages and counts.
 */
#include "ContentCheck.h"

#include "Session.h"
#include "engine/base/Log.h"
#include "engine/behavior/TreeAsset.h"
#include "engine/content/Library.h"
#include "engine/scene/Scenes.h"

#include <nlohmann/json.hpp>

namespace Playtest {

using namespace engine;

namespace {

constexpr double LongestSceneLoad = 30;

/// Frames that a loaded scene runs, so that its wakes and first steps have been through.
constexpr int SettlingFrames = 3;

// What the load returns is dropped, so a loader that gives null instead of throwing needs its own
// test inside the lambda, as the trees have.
template <class Load>
void Guard(const std::string& what, Load&& load) {
    try {
        load();
    } catch (const std::exception& failure) {
        LogError("{}: {}", what, failure.what());
    }
}

}

nlohmann::json CheckContent(const Environment& environment) {
    nlohmann::json counts = {{"languages", nlohmann::json::array()}};
    for (const char* language : {"en", "zh"}) {
        Environment checked = environment;
        checked.language = language;
        checked.dataFolder.clear();
        Session session(checked);
        World& world = session.GetWorld();
        Library& library = world.GetLibrary();

        const std::vector<std::string> templates = library.EntryPaths("templates");
        for (const std::string& path : templates)
            Guard("templates/" + path, [&] { library.FindTemplate(path); });
        const std::vector<std::string> assets = library.EntryPaths("assets");
        for (const std::string& path : assets)
            Guard("assets/" + path, [&] { library.FindWrittenAsset(path); });

        std::vector<std::string> trees;
        for (std::string file : library.FilesUnder("trees")) {
            file = file.substr(std::string_view("trees/").size());
            file = file.substr(0, file.rfind('.'));
            Guard("trees/" + file, [&] {
                if (!library.FindAsset<TreeAsset>(file))
                    LogError("trees/{}: the tree cannot be loaded", file);
            });
            trees.push_back(file);
        }

        const std::vector<std::string> scenes = library.SceneNames();
        for (const std::string& scene : scenes) {
            Guard("scene " + scene, [&] {
                // Load only makes a request; the frames that RunUntil runs carry it on until it is
                // done or the time is up.
                const auto request = world.GetScenes().Load(scene, LoadMode::Single);
                if (!session.RunUntil([&] { return request->IsDone(); }, LongestSceneLoad))
                    LogError("scene {}: still loading after {} s", scene, LongestSceneLoad);
                session.RunFrames(SettlingFrames);
            });
        }
        counts["languages"].push_back(language);
        // Each language writes over the counts of the one before, while the language list grows.
        // Items that failed are counted too.
        counts["scenes"] = scenes.size();
        counts["templates"] = templates.size();
        counts["assets"] = assets.size();
        counts["trees"] = trees.size();
    }
    return counts;
}

}
