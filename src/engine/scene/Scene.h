#pragma once

#include "engine/base/Object.h"

namespace engine {

class SceneObject;
class World;

/// A set of root objects that are loaded and unloaded together.
class Scene : public Object {
public:
    enum class Kind { Ordinary, Templates };

    Scene(World& world, std::string name, Kind kind = Kind::Ordinary)
        : world(world), name(std::move(name)), kind(kind) {}
    ~Scene() override;

    const std::string& Name() const { return name; }
    const std::vector<SceneObject*>& Roots() const { return roots; }
    World& GetWorld() const { return world; }

    /// True from the end of its wakes until its unload is requested.
    bool IsLoaded() const { return loaded; }
    bool HoldsTemplates() const { return kind == Kind::Templates; }

private:
    friend class SceneObject;
    friend class Scenes;

    World& world;
    std::string name;
    Kind kind;
    bool loaded = false;
    std::vector<SceneObject*> roots;
};

}
