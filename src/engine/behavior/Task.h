#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/scene/Routine.h"

namespace engine {

class BehaviorTree;
class Clock;
class Random;
class RunningRoutine;
class SceneObject;
class Transform;
class World;

/// What a task answers each time it is ticked.
enum class TaskStatus { Failure, Success, Running };

/// One node of a behaviour tree. Game code derives its own tasks from ActionTask or ConditionalTask, registers them
/// with the world's types like components, and names them in tree files. Each tree that is bound gets its own tasks.
///
/// A task is created once, is started each time it begins to run, ticked once a frame while it runs, and ended when
/// it has answered Success or Failure or was aborted. Its routines end with it.
class Task : public Object {
public:
    ~Task() override;

    BehaviorTree& GetTree() const { return *tree; }
    SceneObject& GetOwner() const;
    Transform& GetTransform() const;
    World& GetWorld() const;
    Clock& GetClock() const;
    Random& GetRandom() const;
    float DeltaTime() const;

    bool IsRunning() const { return running; }

    /// What it answered last; Failure before it ran.
    TaskStatus LastStatus() const { return status; }

    /// A routine on the tree's object, which is stopped when this task ends.
    Ref<RunningRoutine> StartRoutine(Routine routine);
    void StopRoutine(Ref<RunningRoutine>& routine);

    std::string LogName() const override;

    /// For the trees' own use: the description that the task was made from.
    const TypeInfo* Description() const { return description; }
    void SetDescription(const TypeInfo& type) { description = &type; }

protected:
    /// Once, at the tree's first tick; the shared values are bound.
    virtual void OnCreated() {}
    virtual void OnStarted() {}
    virtual TaskStatus OnTick() { return TaskStatus::Success; }
    virtual void OnEnded() {}

    /// A tree event such as "OnPlayerDeath". Every task of the tree hears it.
    virtual void OnEvent(const std::string& /*name*/) {}

private:
    friend class BehaviorTree;
    friend class Composite;
    friend class Decorator;
    friend class SequentialComposite;
    friend class ParallelComposite;

    /// Starts the task when it is not running, ticks it, and ends it when it is done.
    TaskStatus Run();

    /// Ends a running task and whatever runs below it.
    void Abort();

    /// Only ticks a conditional again, to see whether its answer has changed; true when it has.
    bool Reevaluate();

    void Finish();
    virtual void ForEachChild(const std::function<void(Task&)>& /*visit*/) {}

    BehaviorTree* tree = nullptr;
    const TypeInfo* description = nullptr;
    bool running = false;
    bool ran = false;
    TaskStatus status = TaskStatus::Failure;
    std::vector<Ref<RunningRoutine>> routines;
};

/// A task that does something.
class ActionTask : public Task {};

/// A task that checks something. Conditional aborts tick it again while later tasks run.
class ConditionalTask : public Task {};

}
