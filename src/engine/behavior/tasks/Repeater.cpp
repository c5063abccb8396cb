/*
 * Counts the child's finished runs and stays Running between them, until the count is reached or a
 * failure ends the task.
 */
#include "engine/behavior/tasks/Repeater.h"

namespace engine {

void Repeater::Describe(TypeBuilder<Repeater>& type) {
    type.Field("count", &Repeater::count);
    type.Field("repeatForever", &Repeater::repeatForever);
    type.Field("endOnFailure", &Repeater::endOnFailure);
}

TaskStatus Repeater::OnTick() {
    const TaskStatus status = RunChild();
    if (status == TaskStatus::Running)
        return status;
    if (status == TaskStatus::Failure && endOnFailure.Get())
        return TaskStatus::Failure;
    // A failed run counts as well when `endOnFailure` is off.
    ++runs;
    // With a count of 3, the first two finished runs give Running and the third Success. A count
    // of 0 still lets the child finish once, since the test comes after the run.
    return repeatForever.Get() || runs < count.Get() ? TaskStatus::Running : TaskStatus::Success;
}

}
