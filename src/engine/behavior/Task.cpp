/*
 * Carries a task through its life: Run starts, ticks and finishes it, while Abort finishes it
 * early. The getters and routine calls go through the tree, which must be set before they are
 * used.
 */
#include "engine/behavior/Task.h"

#include "engine/behavior/BehaviorTree.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

Task::~Task() = default;

SceneObject& Task::GetOwner() const {
    return tree->GetOwner();
}

Transform& Task::GetTransform() const {
    return tree->GetTransform();
}

World& Task::GetWorld() const {
    return tree->GetWorld();
}

Clock& Task::GetClock() const {
    return tree->GetClock();
}

Random& Task::GetRandom() const {
    return tree->GetRandom();
}

float Task::DeltaTime() const {
    return tree->DeltaTime();
}

Ref<RunningRoutine> Task::StartRoutine(Routine routine) {
    // Empty references are dropped here, so a task that runs for long does not pile them up.
    std::erase_if(routines, [](const Ref<RunningRoutine>& each) { return !each; });
    return routines.emplace_back(tree->StartRoutine(std::move(routine)));
}

void Task::StopRoutine(Ref<RunningRoutine>& routine) {
    tree->StopRoutine(routine);
}

std::string Task::LogName() const {
    return Object::LogName() + (tree ? " in " + tree->LogName() : "");
}

TaskStatus Task::Run() {
    if (!running) {
        running = true;
        OnStarted();
    }
    status = OnTick();
    ran = true;
    if (status != TaskStatus::Running)
        Finish();
    return status;
}

void Task::Abort() {
    if (!running)
        return;
    // Children end before their parent does.
    ForEachChild([](Task& child) { child.Abort(); });
    Finish();
}

bool Task::Reevaluate() {
    const TaskStatus before = status;
    // The new answer replaces the old, so a change from Failure to Success is reported once, not
    // on each later tick.
    status = OnTick();
    return status != before;
}

void Task::Finish() {
    running = false;
    OnEnded();
    // Comes after OnEnded, so a routine started there is stopped as well.
    for (Ref<RunningRoutine>& routine : routines)
        tree->StopRoutine(routine);
    routines.clear();
}

}
