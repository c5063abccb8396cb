#pragma once

#include "engine/scene/Component.h"

/// A loader of scene lists for content to wire to; the first of its kind lives for the rest of the run.
class SceneLoader : public engine::Component {
public:
    static inline engine::Ref<SceneLoader> Instance;

    static void Describe(engine::TypeBuilder<SceneLoader>& type);

    /// The first scene alone or additively, and the others additively after it; nothing waits for them.
    void LoadScenes(const std::vector<std::string>& scenes, bool loadFirstSceneAdditive);

protected:
    void OnWake() override;
};

/// Loads its scenes beside the one it is in, and then makes the first of them the active scene.
class LoadSceneAdditive : public engine::Component {
public:
    std::vector<std::string> Scenes;

    static void Describe(engine::TypeBuilder<LoadSceneAdditive>& type);

protected:
    void OnWake() override;

private:
    engine::Routine LoadAll();
};

/// Marks an object; it does nothing.
class StartFakeLoading : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<StartFakeLoading>&) {}
};
