#pragma once

#include "engine/behavior/Variable.h"
#include "engine/scene/System.h"

#include <map>

namespace engine {

class BehaviorTree;
class World;

/// Ticks the running trees once a frame, in the order they started, and keeps the global variables that all trees
/// share. A single scene load, as at the start of a battle, forgets the globals.
class BehaviorTrees : public System {
public:
    explicit BehaviorTrees(World& world);

    /// Whoever publishes a list keeps it, and later changes are seen through the variable.
    void SetGlobal(const std::string& name, Variable value) { globals[name] = std::move(value); }
    const Variable* FindGlobal(std::string_view name) const;
    Variable GetGlobal(std::string_view name) const;
    void ClearGlobals() { globals.clear(); }

    const std::vector<Ref<BehaviorTree>>& Running() const { return running; }

    /// Sends the event to every running tree.
    void SendEvent(const std::string& name);

    void Run(Phase phase) override;

    /// For BehaviorTree's own use.
    void Enlist(BehaviorTree& tree);
    void Withdraw(BehaviorTree& tree);

private:
    std::map<std::string, Variable, std::less<>> globals;
    std::vector<Ref<BehaviorTree>> running;
};

}
