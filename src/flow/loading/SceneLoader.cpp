/*
 * Starts scene loads from lists of names, either on a call wired in content or as soon as a
 * component wakes.
 */
#include "flow/loading/SceneLoader.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

using namespace engine;

void SceneLoader::Describe(TypeBuilder<SceneLoader>& type) {
    type.Method("LoadScenes", &SceneLoader::LoadScenes);
}

void SceneLoader::OnWake() {
    // A later loader destroys its whole object, so the kept one stays the only target of Instance.
    if (Instance && Instance.Get() != this) {
        GetOwner().Destroy();
        return;
    }
    Instance = this;
    GetOwner().KeepAcrossScenes();
}

void SceneLoader::LoadScenes(const std::vector<std::string>& scenes, bool loadFirstSceneAdditive) {
    for (size_t index = 0; index < scenes.size(); ++index)
        GetWorld().GetScenes().Load(scenes[index],
                                    index == 0 && !loadFirstSceneAdditive ? LoadMode::Single : LoadMode::Additive);
}

void LoadSceneAdditive::Describe(TypeBuilder<LoadSceneAdditive>& type) {
    type.Field("Scenes", &LoadSceneAdditive::Scenes);
}

void LoadSceneAdditive::OnWake() {
    StartRoutine(LoadAll());
}

Routine LoadSceneAdditive::LoadAll() {
    if (Scenes.empty())
        co_return;
    // All loads are started before any is awaited, so they overlap instead of queueing.
    std::vector<std::shared_ptr<SceneRequest>> loads;
    for (const std::string& scene : Scenes)
        loads.push_back(GetWorld().GetScenes().Load(scene, LoadMode::Additive));
    for (const auto& load : loads)
        co_await Done(load.get());
    co_await NextFrame();
    // The first scene is looked up by name; if it is not found, the active scene stays as it was.
    if (const Ref<Scene> first = GetWorld().GetScenes().Find(Scenes.front()))
        GetWorld().GetScenes().SetActive(*first);
}
