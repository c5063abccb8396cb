#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

#include <deque>
#include <unordered_map>

namespace engine {

/// Hands out copies of templates, and keeps those that come back for the next time. The copies are its children.
class SpawnPool : public Component {
public:
    /// Copies to make when the pool wakes. They sleep until they are spawned.
    struct Stock {
        Ref<SceneObject> Template;
        int Count = 0;

        static void Describe(TypeBuilder<Stock>& type);
    };

    std::string PoolName;
    std::vector<Stock> Preload;

    static void Describe(TypeBuilder<SpawnPool>& type);

    /// An active copy with the template's local pose: the one that has been idle longest, or a new one.
    SceneObject& Spawn(const SceneObject& original);

    bool IsSpawned(const SceneObject& object) const { return spawned.contains(object.GetHandle().Id()); }

    /// Deactivates the object, and keeps it if it is a spawned copy.
    void Despawn(SceneObject& object);

protected:
    void OnWake() override;

private:
    using Id = std::uint64_t;

    std::unordered_map<Id, std::deque<Ref<SceneObject>>> idleByTemplate;

    /// The template of each copy that is out.
    std::unordered_map<Id, Id> spawned;
};

/// Finds the pools that have woken by their names.
class SpawnPools : public System {
public:
    /// The newest of that name. Throws when there is none.
    SpawnPool& Named(std::string_view name) const;

private:
    friend class SpawnPool;

    std::vector<Ref<SpawnPool>> pools;
};

}
