#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

/// The running components of one kind, in the order they joined. Members may join and leave during a walk.
template <class T>
class Roster {
public:
    /// `seat` is the member's own record of its place, which the roster keeps up to date.
    void Join(T& member, size_t& seat) {
        seat = entries.size();
        entries.push_back({&member, &seat});
    }

    void Leave(size_t seat) {
        entries[seat].member = nullptr;
        hasGaps = true;
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (size_t index = 0; index < entries.size(); ++index)
            if (T* member = entries[index].member)
                visit(*member);
    }

    /// Closes the gaps that leavers left. Not during a walk.
    void Tidy() {
        if (!std::exchange(hasGaps, false))
            return;
        std::erase_if(entries, [](const Entry& entry) { return !entry.member; });
        for (size_t index = 0; index < entries.size(); ++index)
            *entries[index].seat = index;
    }

private:
    struct Entry {
        T* member = nullptr;
        size_t* seat = nullptr;
    };

    std::vector<Entry> entries;
    bool hasGaps = false;
};

}
