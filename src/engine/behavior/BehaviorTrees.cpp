/*
 * Trees enter the running list through Enlist and leave through Withdraw, and Run ticks that list
 * in the Trees phase alone. Run and SendEvent walk a copy, because a tree may start or stop others
 * while it is ticked or told of an event.
 */
#include "engine/behavior/BehaviorTrees.h"

#include "engine/behavior/BehaviorTree.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace engine {

BehaviorTrees::BehaviorTrees(World& world) {
    world.GetScenes().Replacing.Add(this, [this] { ClearGlobals(); });
}

const Variable* BehaviorTrees::FindGlobal(std::string_view name) const {
    const auto found = globals.find(name);
    return found == globals.end() ? nullptr : &found->second;
}

Variable BehaviorTrees::GetGlobal(std::string_view name) const {
    const Variable* found = FindGlobal(name);
    return found ? *found : Variable();
}

void BehaviorTrees::SendEvent(const std::string& name) {
    for (const Ref<BehaviorTree>& tree : std::vector(running))
        if (tree)
            tree->SendEvent(name);
}

void BehaviorTrees::Run(Phase phase) {
    if (phase != Phase::Trees)
        return;
    std::erase_if(running, [](const Ref<BehaviorTree>& tree) { return !tree; });
    // A tree enlisted during this loop waits for the next Run, while one destroyed by an earlier
    // tick is skipped by the check.
    for (const Ref<BehaviorTree>& tree : std::vector(running))
        if (tree)
            Guarded(tree.Get(), [&] { tree->Tick(); });
}

void BehaviorTrees::Enlist(BehaviorTree& tree) {
    // Starting twice must not give a tree two ticks a frame.
    if (std::find(running.begin(), running.end(), Ref<BehaviorTree>(&tree)) == running.end())
        running.emplace_back(&tree);
}

void BehaviorTrees::Withdraw(BehaviorTree& tree) {
    std::erase_if(running, [&](const Ref<BehaviorTree>& each) { return !each || each.Get() == &tree; });
}

}
