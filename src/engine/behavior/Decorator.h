#pragma once

#include "engine/behavior/Task.h"

#include <memory>

namespace engine {

/// A task with one child, built from the `child` of its entry in a tree file, whose answer it changes.
class Decorator : public Task {
public:
    void SetChild(std::unique_ptr<Task> task) { child = std::move(task); }
    Task* Child() const { return child.get(); }

protected:
    /// Runs the child; Failure without one.
    TaskStatus RunChild() { return child ? child->Run() : TaskStatus::Failure; }

private:
    void ForEachChild(const std::function<void(Task&)>& visit) override {
        if (child)
            visit(*child);
    }

    std::unique_ptr<Task> child;
};

}
