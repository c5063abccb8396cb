#pragma once

#include "engine/content/Node.h"

namespace engine {

class Component;
class Scene;
class SceneObject;
class World;

/// Makes scene objects from expanded content, in three steps so that every reference finds its object before
/// anything wakes. Mistakes are logged, and as much as possible is still built.
class ObjectBuilder {
public:
    ObjectBuilder(World& world, Scene& scene) : world(world), scene(scene) {}

    /// Makes a root with its components and descendants, their fields still at the defaults.
    SceneObject& Add(const Node& expanded);

    void ReadFields();

    /// Wakes and enables everything that is active.
    void Wake();

private:
    SceneObject& Build(const Node& expanded, SceneObject* parent);
    void Apply(SceneObject& object, const std::string& key, const Node& value);
    void AddComponent(SceneObject& object, const std::string& key, const Node& fields);

    World& world;
    Scene& scene;
    std::vector<SceneObject*> roots;
    std::vector<std::pair<Component*, Node>> unread;
};

}
