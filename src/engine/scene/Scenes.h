#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

#include <deque>

namespace engine {

/// A single load replaces all loaded scenes; an additive one joins them.
enum class LoadMode { Single, Additive };

/// A load or unload in the queue.
class SceneRequest : public Operation {
public:
    /// A load is done after its first-frame steps, and also when it failed.
    bool IsDone() const override { return done; }
    bool HasFailed() const { return failed; }

    /// 0 in the queue, 0.9 when only its activation is left, then 1.
    float Progress() const { return progress; }

    /// A held load stops at progress 0.9, and the queue behind it waits.
    void SetHeld(bool value) { held = value; }

private:
    friend class Scenes;

    std::string name;
    LoadMode mode = LoadMode::Additive;
    Ref<Scene> toUnload;
    float progress = 0;
    bool held = false;
    bool done = false;
    bool failed = false;
};

/// The loaded scenes, and the queue that changes them. Requests are served in order at the start of later frames,
/// one load a frame.
class Scenes {
public:
    /// After all wakes of a scene, and before its first-frame steps.
    Event<Scene&, LoadMode> Loaded;

    /// When a single load is about to remove the other scenes, before anything of the new one wakes.
    Event<> Replacing;

    explicit Scenes(World& world);

    /// A missing scene is logged, and its request fails.
    std::shared_ptr<SceneRequest> Load(std::string name, LoadMode mode = LoadMode::Single);

    /// The scene stops counting as loaded at once. Null, with a warning, when it is not loaded.
    std::shared_ptr<SceneRequest> Unload(std::string_view name);

    /// The scene at a place in the build's order, which is the settings `first_scene` and then `game_scene`.
    std::string NameAt(int buildIndex) const;

    bool IsLoaded(std::string_view name) const { return static_cast<bool>(Find(name)); }
    Ref<Scene> Find(std::string_view name) const;
    bool IsBusy() const { return !queue.empty(); }

    /// Where new roots go: the last single load, or else the oldest scene.
    Scene& Active() const;
    void SetActive(Scene& scene) { active = scene; }

    /// The scene that is never unloaded.
    Scene& Persistent() const { return *persistent; }
    Scene& Templates() const { return *templates; }

    /// Every scene that holds live objects, oldest first and the persistent one last.
    std::vector<Scene*> All() const;

    /// Adds a scene without objects at once.
    Scene& AddEmpty(std::string name);

private:
    friend class World;

    void Serve();
    void Activate(SceneRequest& request);
    void Remove(std::vector<Scene*> doomed);

    World& world;
    std::unique_ptr<Scene> templates;
    std::unique_ptr<Scene> persistent;
    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> active;
    std::deque<std::shared_ptr<SceneRequest>> queue;
};

}
