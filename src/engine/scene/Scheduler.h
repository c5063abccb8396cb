#pragma once

#include "engine/scene/Clock.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A routine that was started. A Ref to it reads as absent from the end of the frame in which it finished.
class RunningRoutine : public Operation {
public:
    ~RunningRoutine() override;

    bool IsDone() const override { return done; }

    /// A routine may stop itself; it then ends at its next wait.
    void Stop() { done = true; }

private:
    friend class Scheduler;

    Ref<Object> owner;
    std::vector<Routine::Frame> frames;
    Wait wait;
    std::int64_t waitingSince = 0;
    bool done = false;
};

/// Runs routines and delayed calls. Components reach it through their own StartRoutine and CallAfter.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock(clock) {}

    /// Runs the routine to its first wait. It ends with its owner at the latest.
    Ref<RunningRoutine> Start(Object& owner, Routine routine);
    void StopRoutines(const Object& owner);

    /// Calls after some game seconds, and then at each interval if that is above 0, until the owner is gone.
    void CallAfter(Object& owner, std::string name, float seconds, float interval, std::function<void()> call);

    /// An empty name stands for all of the owner's calls.
    void CancelCalls(const Object& owner, std::string_view name);
    bool IsCallPending(const Object& owner, std::string_view name) const;

private:
    friend class World;

    struct DelayedCall {
        Ref<Object> owner;
        std::string name;
        double due = 0;
        float interval = 0;
        std::function<void()> call;
    };

    void RunDelayedCalls();
    void ResumeTimed();
    void Resume(Wait::Kind kind);
    void DropFinished();
    void Advance(RunningRoutine& routine);
    void BeginWait(RunningRoutine& routine, Wait wait) const;
    bool IsDue(const RunningRoutine& routine) const;

    const Clock& clock;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::vector<DelayedCall> calls;
};

}
