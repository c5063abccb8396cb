#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Taldorin::Utility {

/// Moves one element of a list, the others keeping their order.
class ListHelper {
public:
    ListHelper() = delete;

    /// Both indices are clamped to the list. Throws std::out_of_range for an empty list.
    template <class T>
    static void MoveElement(std::vector<T>& list, int fromIndex, int toIndex) {
        if (list.empty())
            throw std::out_of_range("cannot move an element of an empty list");
        const int last = static_cast<int>(list.size()) - 1;
        const auto from = list.begin() + std::clamp(fromIndex, 0, last);
        const auto to = list.begin() + std::clamp(toIndex, 0, last);
        if (from < to)
            std::rotate(from, from + 1, to + 1);
        else if (to < from)
            std::rotate(to, from, from + 1);
    }

    template <class T>
    static void MoveUp(std::vector<T>& list, int index) {
        MoveElement(list, index, index + 1);
    }

    template <class T>
    static void MoveDown(std::vector<T>& list, int index) {
        MoveElement(list, index, index - 1);
    }
};

}
