#pragma once

#include "engine/behavior/Variable.h"
#include "engine/content/Asset.h"
#include "engine/content/Node.h"

#include <map>
#include <memory>

namespace engine {

class Task;
class World;

/// A behaviour tree written in `trees/<path>.yaml`: its variables with their defaults, and its tasks. It is read once
/// and checked when it loads; every tree component that binds it gets tasks of its own.
///
/// ```yaml
/// variables: {Target: Object, Speed: {Float: 20}}
/// root:
///   Selector:
///     children:
///       - Sequence: {abort: LowerPriority, children: [{HasReceivedEvent: {event: OnPlayerDeath}}, Idle]}
///       - Seek: {target: {var: Target}, speed: {var: Speed}}
/// ```
class TreeAsset : public Asset {
public:
    /// Throws a ContentError naming the place of a mistake; a bad field of a task is logged there.
    TreeAsset(World& world, Node document);

    const std::map<std::string, Variable, std::less<>>& Variables() const { return variables; }

    /// New tasks, unbound, as the file describes them.
    std::unique_ptr<Task> Build() const;

private:
    World& world;
    Node root;
    std::map<std::string, Variable, std::less<>> variables;
};

}
