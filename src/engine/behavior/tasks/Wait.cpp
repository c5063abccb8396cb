/*
 * Fixes the end time once at the start and compares the clock with it on each tick, so a change to
 * the wait fields has no effect before the next start.
 */
#include "engine/behavior/tasks/Wait.h"

#include "engine/math/Random.h"
#include "engine/scene/Clock.h"

namespace engine {

void WaitTask::Describe(TypeBuilder<WaitTask>& type) {
    type.Name("Wait");
    type.Field("waitTime", &WaitTask::waitTime);
    type.Field("randomWait", &WaitTask::randomWait);
    type.Field("randomWaitMin", &WaitTask::randomWaitMin);
    type.Field("randomWaitMax", &WaitTask::randomWaitMax);
}

void WaitTask::OnStarted() {
    const float seconds =
        randomWait.Get() ? GetRandom().Range(randomWaitMin.Get(), randomWaitMax.Get()) : waitTime.Get();
    endTime = GetClock().Time() + seconds;
}

TaskStatus WaitTask::OnTick() {
    // A wait of 0 or less succeeds on the first tick.
    return GetClock().Time() >= endTime ? TaskStatus::Success : TaskStatus::Running;
}

}
