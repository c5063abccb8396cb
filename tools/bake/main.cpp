/*
 * Bakes sounds, models and pictures out of an art folder, with the shared parts defined before any
 * jobs are planned. Wrong arguments end it with 2. A source that fails is only logged, so the exit
 * code comes from the count of logged errors.
 */
#include "bake/Baker.h"
#include "bake/models/Model.h"
#include "bake/pictures/Picture.h"
#include "bake/recipes/Recipes.h"
#include "bake/sounds/Sound.h"
#include "engine/base/Log.h"

using namespace bake;

int main(int argumentCount, char** arguments) {
    if (argumentCount != 3) {
        fmt::print(stderr, "usage: bake ART_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path art = std::filesystem::absolute(arguments[1]);
        Recipes recipes;
        for (const std::filesystem::path& file : FindSources(art / "parts", ".yaml"))
            recipes.Define(engine::Node::Load(file));

        // The program's own bytes serve as the version, so a rebuilt tool makes everything anew.
        Baker baker(art, std::filesystem::absolute(arguments[2]), ReadFile("/proc/self/exe"));
        baker.Add("sounds", ".yaml", recipes.Planner(".wav", MakeSound));
        baker.Add("models", ".yaml", recipes.Planner(".glb", MakeModel));
        baker.Add("pictures", ".svg", PlanPicture);
        if (const int made = baker.Run())
            fmt::print("Baked {} files\n", made);
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
    }
    return engine::LoggedErrorCount() > 0 ? 1 : 0;
}
