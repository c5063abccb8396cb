#pragma once

#include "engine/behavior/Task.h"

#include <memory>

namespace engine {

/// Which running tasks a composite's conditions may stop when their answer changes. `Self` watches them while later
/// children of the composite run, `LowerPriority` while tasks after the composite run, `Both` does both.
enum class AbortType { None, Self, LowerPriority, Both };

/// A task with children, built from the `children` of its entry in a tree file.
class Composite : public Task {
public:
    AbortType abort = AbortType::None;

    static void Describe(TypeBuilder<Composite>& type);

    void Add(std::unique_ptr<Task> child) { children.push_back(std::move(child)); }
    const std::vector<std::unique_ptr<Task>>& Children() const { return children; }

    /// Ticks again the conditions that decided the composite's last run; true when one of them now answers
    /// otherwise.
    bool ConditionsChanged();

    /// The same for the conditions of this composite and those inside it that watch lower priorities.
    bool LowerPriorityChanged();

protected:
    std::vector<std::unique_ptr<Task>> children;

private:
    void ForEachChild(const std::function<void(Task&)>& visit) override;
};

/// Runs its children in order, going on while each answers as `Continues` wants, and answers what the last
/// answered.
class SequentialComposite : public Composite {
protected:
    void OnStarted() override { current = 0; }
    TaskStatus OnTick() override;

    /// Sequences go on after a success, selectors after a failure.
    virtual bool Continues(TaskStatus status) const = 0;

private:
    /// The earliest child whose conditions have changed, or `current`.
    size_t FirstAborting();

    size_t current = 0;
};

/// Runs all children at once, every tick, until `Decides` holds for one of them or all are done.
class ParallelComposite : public Composite {
protected:
    void OnStarted() override;
    TaskStatus OnTick() override;

    /// The answer that ends the whole at once: Failure for a parallel, Success for a parallel selector.
    virtual TaskStatus Decides() const = 0;

private:
    std::vector<bool> finished;
};

}
