#pragma once

#include "engine/behavior/Task.h"

namespace engine {

/// Succeeds once a tree event of this name has arrived, from the moment it arrives until the task has run once.
/// Under a conditional abort it lets a tree turn to the event at once.
class HasReceivedEvent : public ConditionalTask {
public:
    std::string event;

    static void Describe(TypeBuilder<HasReceivedEvent>& type);

protected:
    TaskStatus OnTick() override { return received ? TaskStatus::Success : TaskStatus::Failure; }
    void OnEnded() override { received = false; }
    void OnEvent(const std::string& name) override { received = received || name == event; }

private:
    bool received = false;
};

}
