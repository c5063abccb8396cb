/*
 * Drives coroutines and timed calls for their owners from the points in the frame where World
 * calls in. A routine runs in Advance until it waits; BeginWait records the wait, and ResumeTimed
 * or Resume later picks it up. Stopping and cancelling only mark entries, because the lists may be
 * in the middle of a walk by index; DropFinished erases the marked ones at the end of the frame.
 */
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {

/// Sums of sixtieths fall just short of round times; without this a wait of one second could take 61 frames.
constexpr double TimeTolerance = 1e-5;

}

RunningRoutine::~RunningRoutine() {
    for (; !frames.empty(); frames.pop_back())
        frames.back().destroy();
}

Ref<RunningRoutine> Scheduler::Start(Object& owner, Routine routine) {
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>());
    running.owner = owner;
    running.frames.push_back(routine.Release());
    // The reference survives routines started from inside this one, since a growing list moves its
    // pointers but not what they point to.
    Advance(running);
    return running.done ? nullptr : &running;
}

void Scheduler::StopRoutines(const Object& owner) {
    for (const auto& routine : routines)
        if (routine->owner.Get() == &owner)
            routine->Stop();
}

void Scheduler::CallAfter(Object& owner, std::string name, float seconds, float interval, std::function<void()> call) {
    calls.push_back({owner, std::move(name), clock.Time() + seconds, interval, std::move(call)});
}

void Scheduler::CancelCalls(const Object& owner, std::string_view name) {
    for (DelayedCall& call : calls)
        if (call.owner.Get() == &owner && (name.empty() || call.name == name))
            call.owner = nullptr;
}

bool Scheduler::IsCallPending(const Object& owner, std::string_view name) const {
    return std::ranges::any_of(calls, [&](const DelayedCall& call) {
        return call.owner.Get() == &owner && (name.empty() || call.name == name);
    });
}

void Scheduler::RunDelayedCalls() {
    // The count is taken once, so a call added by another call waits for a later frame.
    for (size_t index = 0, count = calls.size(); index < count; ++index) {
        DelayedCall& entry = calls[index];
        if (entry.due > clock.Time() + TimeTolerance || !entry.owner)
            continue;
        const Object* owner = entry.owner.Get();
        // Counting from the due time and not from now keeps a repeat from drifting: due at 1.0
        // with an interval of 0.5, it is next due at 1.5 even if it ran at 1.01.
        entry.due += entry.interval;
        if (entry.interval <= 0)
            entry.owner = nullptr;
        // A copy, because the call may add to the list.
        Guarded(owner, std::function(entry.call));
    }
}

void Scheduler::ResumeTimed() {
    for (size_t index = 0, count = routines.size(); index < count; ++index)
        if (IsDue(*routines[index]))
            Advance(*routines[index]);
}

void Scheduler::Resume(Wait::Kind kind) {
    for (size_t index = 0, count = routines.size(); index < count; ++index)
        if (routines[index]->wait.kind == kind)
            Advance(*routines[index]);
}

void Scheduler::DropFinished() {
    std::erase_if(routines, [](const auto& routine) { return routine->done || !routine->owner; });
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::Advance(RunningRoutine& routine) {
    while (!routine.done && routine.owner) {
        const Routine::Frame frame = routine.frames.back();
        frame.resume();

        auto& promise = frame.promise();
        if (promise.failure) {
            routine.done = true;
            Guarded(routine.owner.Get(), [&] { std::rethrow_exception(promise.failure); });
        } else if (promise.nested) {
            // Cleared on the way, or the outer frame would push the finished routine again after
            // it resumes.
            routine.frames.push_back(std::exchange(promise.nested, nullptr));
        } else if (frame.done()) {
            frame.destroy();
            routine.frames.pop_back();
            routine.done |= routine.frames.empty();
        } else {
            return BeginWait(routine, promise.wait);
        }
    }
}

void Scheduler::BeginWait(RunningRoutine& routine, Wait wait) const {
    // Turns a span into a moment: a wait of 1 second begun at time 2 is due at 2.99999.
    wait.seconds += (wait.kind == Wait::Kind::RealTime ? clock.RealTime() : clock.Time()) - TimeTolerance;
    routine.wait = wait;
    routine.waitingSince = clock.FrameCount();
}

bool Scheduler::IsDue(const RunningRoutine& routine) const {
    // A timed wait is not due in the frame in which it began, so even one of 0 seconds lasts until
    // the next frame.
    if (routine.waitingSince == clock.FrameCount())
        return false;
    const Wait& wait = routine.wait;
    switch (wait.kind) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::GameTime: return clock.Time() >= wait.seconds;
    case Wait::Kind::RealTime: return clock.RealTime() >= wait.seconds;
    case Wait::Kind::Operation: return !wait.operation || wait.operation->IsDone();
    default: return false;
    }
}

}
