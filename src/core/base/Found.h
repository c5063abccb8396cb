#pragma once

#include "engine/base/Object.h"

#include <algorithm>

/// What a search among plain records gives: a pointer that may be null and that, like a Ref, throws when a null one
/// is used.
template <class T>
class Found {
public:
    Found(T* record = nullptr) : record(record) {}

    T& operator*() const {
        if (!record)
            engine::ThrowAbsent(typeid(T));
        return *record;
    }

    T* operator->() const { return &**this; }
    operator T*() const { return record; }

private:
    T* record;
};

/// The first record of the list whose field has the value.
template <class List, class Field, class Value>
auto FindFirst(List& list, Field field, const Value& value) {
    const auto found = std::ranges::find(list, value, field);
    return Found(found != list.end() ? &*found : nullptr);
}
