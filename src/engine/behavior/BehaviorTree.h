#pragma once

#include "engine/behavior/Task.h"
#include "engine/behavior/Variable.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>

namespace engine {

class TreeAsset;

/// Runs a behaviour tree for its object, ticked once a frame with the other trees after the frame steps. Each
/// component has tasks and variables of its own. Variables written before a tree is bound survive the binding, and
/// win over the tree's defaults.
class BehaviorTree : public Component {
public:
    /// The external tree, which `Bind` may replace.
    Ref<TreeAsset> Tree;
    bool StartWhenEnabled = true;
    /// Starts the tree again on the frame after it answered Success or Failure.
    bool RestartWhenComplete = false;

    /// Every tree event, after the tasks heard it.
    Event<const std::string&> EventReceived;

    static void Describe(TypeBuilder<BehaviorTree>& type);

    /// Builds the tree's tasks, and starts them when the component runs and starts trees when enabled. The tasks
    /// are created at the tree's first tick, so that they see the variables written in the frame of the binding.
    void Bind(Ref<TreeAsset> tree);

    void Start();
    void Stop();
    bool IsExecuting() const { return executing; }

    /// What the root answered last.
    TaskStatus LastStatus() const { return lastStatus; }

    void SetVariable(const std::string& name, Variable value);
    const Variable* FindVariable(std::string_view name) const;
    Variable GetVariable(std::string_view name) const;

    /// Tells every task, then the listeners.
    void SendEvent(const std::string& name);

    /// For the trees' system: one tick of the root.
    void Tick();

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnDestroyed() override;

private:
    void BindShared(Task& task);

    std::unique_ptr<Task> root;
    std::map<std::string, Variable, std::less<>> variables;
    bool executing = false;
    bool restartDue = false;
    bool created = false;
    TaskStatus lastStatus = TaskStatus::Failure;
};

}
