#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace engine {

/// Runs one job at a time off the main thread. A job must not throw, nor touch any Object or Ref. Starting a job and
/// destroying the worker both wait for the job before.
class Worker {
public:
    void Start(std::function<void()> job) {
        thread = {};
        completed = false;
        thread = std::jthread([this, job = std::move(job)] {
            job();
            completed = true;
        });
    }

    /// True once for each job that has ended. What the job wrote may be read from then on.
    bool TakeCompleted() { return completed.exchange(false); }

private:
    std::atomic<bool> completed = false;
    std::jthread thread;
};

}
