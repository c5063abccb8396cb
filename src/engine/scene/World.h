#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/StepList.h"
#include "engine/scene/System.h"

#include <filesystem>

namespace engine {

class Library;
class Scenes;
class Settings;

/// What a run gets from outside.
struct Environment {
    /// Searched in order: the written content, then the baked files.
    std::vector<std::filesystem::path> contentFolders;
    std::filesystem::path dataFolder;

    /// Overrides of settings.yaml, each "KEY=VALUE".
    std::vector<std::string> settings;

    std::string language = "en";
    std::uint64_t seed = 1;
    glm::ivec2 screenSize{1280, 720};

    /// `Loopback` lets requests reach this machine only; `Offline` lets none leave.
    enum class Network { Offline, Loopback, Open } network = Network::Offline;

    /// False for a run without a player: no window is shown, no sound device opened and no link followed.
    bool interactive = false;
};

/// One running game: its scenes, content, time and systems. There is one at a time, on the main thread.
class World {
public:
    /// The clock must outlive the world. Throws when the settings or their overrides are bad.
    World(Environment environment, WallClock& wallClock);
    ~World();

    /// For the game's static services. Components use their own GetWorld.
    static World& Current();

    /// Runs one frame of 1/60 s, without drawing.
    void RunFrame();

    void SetFocused(bool value);
    void SetSuspended(bool value);

    /// Asks whoever runs the frames to stop and call Quit.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    /// Tells the components, destroys every object and then tells the systems. The destructor does it if need be.
    void Quit();

    const Environment& GetEnvironment() const { return environment; }
    TypeRegistry& Types() { return types; }
    Library& GetLibrary() const { return *library; }
    const Settings& GetSettings() const { return *settings; }
    const Layers& GetLayers() const { return layers; }
    Scenes& GetScenes() const { return *scenes; }
    Clock& GetClock() { return clock; }
    Scheduler& GetScheduler() { return scheduler; }

    /// The game's random source. What is only drawn or heard has its own, so as not to change a run.
    Random& GetRandom() { return random; }

    /// Systems run in the order they were added, and go in reverse.
    template <std::derived_from<System> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(*systems.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Throws when the world has no such system.
    template <std::derived_from<System> T>
    T& Get() const {
        static Ref<T> known;
        for (size_t index = 0; !known && index < systems.size(); ++index)
            known = dynamic_cast<T*>(systems[index].get());
        return *known;
    }

    /// An empty object under the parent, or else in the active scene.
    SceneObject& CreateObject(std::string name, Ref<Transform> parent = nullptr);

    /// Copies a template or a live object, with its name and local pose. The copy has woken when this returns.
    SceneObject& Spawn(const SceneObject& original, Ref<Transform> parent = nullptr);

    /// The same at a pose in the world, which the copy has before it wakes.
    SceneObject& Spawn(const SceneObject& original, Vec3 position, Quat rotation, Ref<Transform> parent = nullptr);

    /// These look at all active objects, scene by scene and depth first. A name may go on as a path.
    Ref<SceneObject> FindByName(std::string_view name) const;
    Ref<SceneObject> FindByTag(std::string_view tag) const;
    std::vector<Ref<SceneObject>> FindAllByTag(std::string_view tag) const;

    template <class T>
    Ref<T> Find(Search search = Search::ActiveOnly) const {
        Ref<T> found;
        Visit(search, [&](SceneObject& object) { return !(found = object.Find<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Visit(search, [&](SceneObject& object) { return object.CollectOwn(found), true; });
        return found;
    }

    /// Calls the visitor for every object while it answers true.
    void Visit(Search search, const std::function<bool(SceneObject&)>& visitor) const;

private:
    friend class Component;
    friend class SceneObject;
    friend class Scenes;

    void Enlist(Component& component);
    void RunFirstFrames();
    void RunPhysicsSteps();
    void RunSystems(Phase phase);
    void TellComponents(const std::function<void(Component&)>& tell);
    void DestroyDoomed();
    void Retire(const std::vector<Ref<Component>>& components);
    SceneObject& CopyDormant(const SceneObject& original, Ref<Transform> parent);

    Environment environment;
    TypeRegistry types;
    Clock clock;
    Random random;
    std::vector<std::unique_ptr<System>> systems;
    std::unique_ptr<Library> library;
    std::unique_ptr<Settings> settings;
    Layers layers;
    std::unique_ptr<Scenes> scenes;
    Scheduler scheduler{clock};

    StepList physicsSteps;
    StepList frameSteps;
    StepList lateSteps;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    bool focused = true;
    bool suspended = false;
    bool quitRequested = false;
    bool quitting = false;
};

}
