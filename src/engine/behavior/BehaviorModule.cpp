/*
 * Prepares a world for behaviour trees: it adds the object that running trees enlist with,
 * registers the component and its task types, and gives the library a loader that turns YAML
 * documents into tree assets.
 */
#include "engine/behavior/BehaviorModule.h"

#include "engine/behavior/BehaviorTree.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/behavior/TreeAsset.h"
#include "engine/behavior/movement/CanSeeObject.h"
#include "engine/behavior/movement/Patrol.h"
#include "engine/behavior/movement/Seek.h"
#include "engine/behavior/movement/Wander.h"
#include "engine/behavior/tasks/CompareVariable.h"
#include "engine/behavior/tasks/HasReceivedEvent.h"
#include "engine/behavior/tasks/Idle.h"
#include "engine/behavior/tasks/Inverter.h"
#include "engine/behavior/tasks/Parallel.h"
#include "engine/behavior/tasks/ParallelSelector.h"
#include "engine/behavior/tasks/Repeater.h"
#include "engine/behavior/tasks/ReturnSuccess.h"
#include "engine/behavior/tasks/Selector.h"
#include "engine/behavior/tasks/Sequence.h"
#include "engine/behavior/tasks/SetVariable.h"
#include "engine/behavior/tasks/UntilFailure.h"
#include "engine/behavior/tasks/Wait.h"
#include "engine/content/Library.h"
#include "engine/scene/World.h"

namespace engine {

void InstallBehavior(World& world) {
    // BehaviorTree::Start and Stop fetch this object from the world, so it must be present before
    // a tree starts.
    world.Add<BehaviorTrees>(world);
    world.Types().Add<BehaviorTree>();
    world.Types()
        .Add<Sequence, Selector, Parallel, ParallelSelector, Inverter, Repeater, ReturnSuccess, UntilFailure>();
    world.Types().Add<WaitTask, Idle, SetVariable, CompareVariable, HasReceivedEvent>();
    world.Types().Add<Seek, Patrol, Wander, CanSeeObject>();

    Library& library = world.GetLibrary();
    // The loader holds references to the world and its library, so both must exist whenever it
    // runs. The path guards/tower reads trees/guards/tower.yaml.
    library.AddLoader<TreeAsset>("trees", [&world, &library](const std::string& path) -> std::unique_ptr<Asset> {
        const Node document = library.Document("trees/" + path + ".yaml");
        // An absent document gives a null asset, so TreeAsset is constructed only from a document
        // that tests true.
        return document ? std::make_unique<TreeAsset>(world, document) : nullptr;
    });
}

}
