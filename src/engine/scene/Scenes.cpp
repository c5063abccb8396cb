/*
 * Queues loads and unloads and carries them out in Serve, which World calls at the start of a
 * frame. Load and Unload only append a SceneRequest, and the caller follows the outcome through
 * that shared object. Serve passes a load to Activate, which for a single load first removes the
 * old scenes, then builds, wakes and announces the new one. Remove relies on World::DestroyDoomed
 * to empty a scene before the Scene itself is deleted.
 */
#include "engine/scene/Scenes.h"

#include "engine/content/Library.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

constexpr float ReadyProgress = 0.9f;

// Null stands for both a missing scene and one whose content raised ContentError; Serve turns
// either into a failed request.
const Node::List* ReadScene(Library& library, const std::string& name) {
    try {
        const Node::List* objects = library.FindScene(name);
        if (!objects)
            LogError("There is no scene '{}'", name);
        return objects;
    } catch (const ContentError& error) {
        LogError("{}", error.what());
        return nullptr;
    }
}

}

Scenes::Scenes(World& world)
    : world(world), templates(std::make_unique<Scene>(world, "Templates", Scene::Kind::Templates)),
      persistent(std::make_unique<Scene>(world, "Persistent")) {}

std::shared_ptr<SceneRequest> Scenes::Load(std::string name, LoadMode mode) {
    const auto request = queue.emplace_back(std::make_shared<SceneRequest>());
    request->name = std::move(name);
    request->mode = mode;
    return request;
}

std::shared_ptr<SceneRequest> Scenes::Unload(std::string_view name) {
    const Ref<Scene> scene = Find(name);
    if (!scene) {
        LogWarning("The scene '{}' is not loaded, so it cannot be unloaded", name);
        return nullptr;
    }
    // Find skips the scene from here on, though its objects live until Serve reaches the request.
    scene->loaded = false;
    const auto request = queue.emplace_back(std::make_shared<SceneRequest>());
    request->toUnload = scene;
    return request;
}

std::string Scenes::NameAt(int buildIndex) const {
    constexpr std::array order{"first_scene", "game_scene"};
    // Only 0 and 1 are valid: at() throws for the rest, and a negative index turns into a huge
    // size_t and throws too.
    return world.GetSettings().Text(order.at(static_cast<size_t>(buildIndex)));
}

Ref<Scene> Scenes::Find(std::string_view name) const {
    for (const auto& scene : scenes)
        if (scene->loaded && scene->name == name)
            return *scene;
    return nullptr;
}

Scene& Scenes::Active() const {
    return active ? *active : scenes.empty() ? *persistent : *scenes.front();
}

std::vector<Scene*> Scenes::All() const {
    std::vector<Scene*> all;
    for (const auto& scene : scenes)
        all.push_back(scene.get());
    all.push_back(persistent.get());
    return all;
}

Scene& Scenes::AddEmpty(std::string name) {
    Scene& scene = *scenes.emplace_back(std::make_unique<Scene>(world, std::move(name)));
    scene.loaded = true;
    return scene;
}

// With an unload of A and then loads of B and C queued, one call removes A and loads B, and C
// waits for the next call. A failed load uses up its call as well.
void Scenes::Serve() {
    // What this frame's steps request waits for the next frame.
    for (size_t waiting = queue.size(); waiting > 0; --waiting) {
        const std::shared_ptr<SceneRequest> request = queue.front();
        const bool isLoad = !request->name.empty();
        if (isLoad) {
            request->failed = !ReadScene(world.GetLibrary(), request->name);
            request->progress = ReadyProgress;
            // The request is still at the front here, so a held load is looked at again in the
            // next frame.
            if (request->held && !request->failed)
                return;
        }

        // Popped before the work, so IsBusy does not count this request while its own scene wakes.
        queue.pop_front();
        if (request->toUnload)
            Remove({request->toUnload.Get()});
        else if (isLoad && !request->failed)
            Activate(*request);
        request->progress = 1;
        request->done = true;
        if (isLoad)
            return;
    }
}

void Scenes::Activate(SceneRequest& request) {
    // Taken before the new scene is added. All() puts the persistent scene last, and pop_back
    // spares it.
    std::vector<Scene*> replaced = All();
    replaced.pop_back();
    if (request.mode == LoadMode::Single) {
        Replacing.Raise();
        Remove(replaced);
    }

    Scene& scene = *scenes.emplace_back(std::make_unique<Scene>(world, request.name));
    if (request.mode == LoadMode::Single)
        active = scene;

    ObjectBuilder builder(world, scene);
    for (const Node& object : *world.GetLibrary().FindScene(request.name))
        builder.Add(object);
    builder.ReadFields();
    builder.Wake();
    scene.loaded = true;
    Loaded.Raise(scene, request.mode);
    world.RunFirstFrames();
}

void Scenes::Remove(std::vector<Scene*> doomed) {
    // The destroy steps may leave new objects in these scenes.
    const auto hasObjects = [](const Scene* scene) { return !scene->roots.empty(); };
    while (std::ranges::any_of(doomed, hasObjects)) {
        for (Scene* scene : doomed) {
            scene->loaded = false;
            for (SceneObject* root : scene->roots)
                root->Destroy();
        }
        world.DestroyDoomed();
    }
    std::erase_if(scenes, [&](const auto& scene) { return std::ranges::count(doomed, scene.get()) > 0; });
}

}
