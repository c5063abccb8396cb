/*
 * Picks which child of a composite runs, and lets a condition's changed answer take control back
 * from a later child. A sequential composite first asks the children before the current one,
 * returns to the earliest that changed and runs on from there; a parallel one ticks its unfinished
 * children. The comparison rests on the answer that each task keeps from its last tick.
 */
#include "engine/behavior/Composite.h"

namespace engine {

namespace {

bool Watches(AbortType type, AbortType wanted) {
    return type == wanted || type == AbortType::Both;
}

}

void Composite::Describe(TypeBuilder<Composite>& type) {
    type.Field("abort", &Composite::abort);
}

void Composite::ForEachChild(const std::function<void(Task&)>& visit) {
    for (const auto& child : children)
        visit(*child);
}

bool Composite::ConditionsChanged() {
    bool changed = false;
    for (const auto& child : children) {
        // A child that has not run has no answer to compare with.
        if (!child->ran)
            continue;
        if (dynamic_cast<ConditionalTask*>(child.get()))
            changed = child->Reevaluate() || changed;
        else if (auto* inner = dynamic_cast<Composite*>(child.get()); inner && inner->abort != AbortType::None)
            changed = inner->ConditionsChanged() || changed;
        if (changed)
            return true;
    }
    return false;
}

bool Composite::LowerPriorityChanged() {
    if (Watches(abort, AbortType::LowerPriority))
        return ConditionsChanged();
    // A composite that does not watch for itself still passes on the changes of nested ones that
    // do.
    for (const auto& child : children)
        if (auto* inner = dynamic_cast<Composite*>(child.get()); inner && inner->ran && inner->LowerPriorityChanged())
            return true;
    return false;
}

size_t SequentialComposite::FirstAborting() {
    // With `current` at 2 and a change in child 0, this answers 0 and child 1 is not asked.
    for (size_t index = 0; index < current; ++index) {
        Task& earlier = *children[index];
        if (!earlier.ran)
            continue;
        if (Watches(abort, AbortType::Self) && dynamic_cast<ConditionalTask*>(&earlier) && earlier.Reevaluate())
            return index;
        if (auto* inner = dynamic_cast<Composite*>(&earlier); inner && inner->LowerPriorityChanged())
            return index;
    }
    return current;
}

TaskStatus SequentialComposite::OnTick() {
    if (current < children.size()) {
        const size_t restart = FirstAborting();
        if (restart < current) {
            // The later child ends, with its routines, before the earlier one starts.
            children[current]->Abort();
            current = restart;
        }
    }
    // Answer for an empty list: Success for a sequence, Failure for a selector.
    TaskStatus status = Continues(TaskStatus::Success) ? TaskStatus::Success : TaskStatus::Failure;
    while (current < children.size()) {
        status = children[current]->Run();
        // `current` stays put, so the next tick resumes a running child.
        if (status == TaskStatus::Running || !Continues(status))
            return status;
        ++current;
    }
    return status;
}

void ParallelComposite::OnStarted() {
    finished.assign(children.size(), false);
}

TaskStatus ParallelComposite::OnTick() {
    bool allFinished = true;
    for (size_t index = 0; index < children.size(); ++index) {
        if (finished[index])
            continue;
        const TaskStatus status = children[index]->Run();
        if (status == Decides()) {
            // Finished children are included, since Abort ignores a task that is not running.
            for (const auto& child : children)
                child->Abort();
            return status;
        }
        finished[index] = status != TaskStatus::Running;
        allFinished = allFinished && finished[index];
    }
    if (!allFinished)
        return TaskStatus::Running;
    // No child gave the deciding answer, so a parallel whose children all succeeded answers
    // Success.
    return Decides() == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Failure;
}

}
