/*
 * Runs one tree of tasks for a component. Bind builds the tasks from an asset and ties their
 * shared fields to this tree, Start enlists it with BehaviorTrees, and each Tick runs the root
 * until it completes, after which the tree stops or begins again. Events go to the tasks first and
 * then to the listeners of EventReceived.
 */
#include "engine/behavior/BehaviorTree.h"

#include "engine/behavior/BehaviorTrees.h"
#include "engine/behavior/Shared.h"
#include "engine/behavior/TreeAsset.h"
#include "engine/scene/World.h"

namespace engine {

void BehaviorTree::Describe(TypeBuilder<BehaviorTree>& type) {
    type.Order(900);
    type.Field("Tree", &BehaviorTree::Tree);
    type.Field("StartWhenEnabled", &BehaviorTree::StartWhenEnabled);
    type.Field("RestartWhenComplete", &BehaviorTree::RestartWhenComplete);
    type.Method("Start", &BehaviorTree::Start);
    type.Method("Stop", &BehaviorTree::Stop);
    type.Method("SendEvent", &BehaviorTree::SendEvent);
}

void BehaviorTree::Bind(Ref<TreeAsset> tree) {
    // Comes before the old root is dropped, so that an executing tree still has its tasks to
    // abort.
    Stop();
    root.reset();
    Tree = tree;
    if (!Tree)
        return;
    // The asset supplies only variables that are still missing, so values set before binding
    // survive. Object lists are copied, to give this tree a list apart from the asset's.
    for (const auto& [name, declared] : Tree->Variables())
        if (!variables.contains(name))
            variables.emplace(name, declared.GetKind() == Variable::Kind::Objects
                                        ? Variable::CopyOf(*declared.AsObjects())
                                        : declared);
    root = Tree->Build();
    const std::function<void(Task&)> prepare = [&](Task& task) {
        task.tree = this;
        BindShared(task);
        task.ForEachChild(prepare);
    };
    prepare(*root);
    // The new tasks have not had OnCreated yet; the next effective Tick calls it.
    created = false;
    if (StartWhenEnabled && IsRunning())
        Start();
}

void BehaviorTree::BindShared(Task& task) {
    if (!task.Description())
        return;
    // Shared fields are found through the type description, so one that is not described there
    // stays unattached.
    for (const FieldInfo& field : task.Description()->fields)
        if (SharedBase* shared = AsShared(*field.type, field.In(static_cast<Object*>(&task))))
            shared->AttachTo(*this);
}

void BehaviorTree::Start() {
    if (executing || !root || !IsRunning())
        return;
    executing = true;
    restartDue = false;
    GetWorld().Get<BehaviorTrees>().Enlist(*this);
}

void BehaviorTree::Stop() {
    if (!executing)
        return;
    // Cleared before the abort, so that a Stop called by a task during it returns at once.
    executing = false;
    if (root)
        root->Abort();
    GetWorld().Get<BehaviorTrees>().Withdraw(*this);
}

void BehaviorTree::Tick() {
    if (!executing || !root)
        return;
    // Runs once per built tree, parents before children. The flag is set beforehand, and a task
    // that fails does not keep the others from being created.
    if (!std::exchange(created, true)) {
        const std::function<void(Task&)> create = [&](Task& task) {
            Guarded(&task, [&] { task.OnCreated(); });
            task.ForEachChild(create);
        };
        create(*root);
    }
    // The restart waits for the Tick after completion. A root that still counts as running is
    // aborted first, so that Run starts afresh.
    if (std::exchange(restartDue, false) && root->IsRunning())
        root->Abort();
    lastStatus = root->Run();
    if (lastStatus == TaskStatus::Running)
        return;
    // A restarting tree stays enlisted and executing; otherwise Stop withdraws it.
    if (RestartWhenComplete)
        restartDue = true;
    else
        Stop();
}

void BehaviorTree::SetVariable(const std::string& name, Variable value) {
    variables[name] = std::move(value);
}

const Variable* BehaviorTree::FindVariable(std::string_view name) const {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : &found->second;
}

Variable BehaviorTree::GetVariable(std::string_view name) const {
    const Variable* found = FindVariable(name);
    // A missing name gives a default Variable; FindVariable tells the two cases apart by returning
    // null.
    return found ? *found : Variable();
}

void BehaviorTree::SendEvent(const std::string& name) {
    // Tasks hear the event even when the tree is not executing.
    if (root) {
        const std::function<void(Task&)> tell = [&](Task& task) {
            Guarded(&task, [&] { task.OnEvent(name); });
            task.ForEachChild(tell);
        };
        tell(*root);
    }
    EventReceived.Raise(name);
}

void BehaviorTree::OnEnabled() {
    // Bind starts the tree itself when StartWhenEnabled is set, so only a tree that is already
    // built needs the second branch.
    if (!root && Tree)
        Bind(Tree);
    else if (StartWhenEnabled)
        Start();
}

void BehaviorTree::OnDestroyed() {
    Stop();
    root.reset();
}

}
