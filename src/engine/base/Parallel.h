#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace engine {

/// Calls `work(index)` once for every index below `count`, on the calling thread and up to `mostThreads - 1`
/// helpers, which take the next index as each finishes; returns when all are done. For loading work whose items
/// depend on nothing but their inputs.
template <typename Work>
void ForEachSideBySide(std::size_t count, unsigned mostThreads, const Work& work) {
    std::atomic<std::size_t> next = 0;
    const auto take = [&] {
        for (std::size_t index; (index = next++) < count;)
            work(index);
    };
    const std::size_t threads =
        std::min<std::size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, mostThreads), count);
    std::vector<std::jthread> helpers;
    for (std::size_t helper = 1; helper < threads; ++helper)
        helpers.emplace_back(take);
    take();
}

}
