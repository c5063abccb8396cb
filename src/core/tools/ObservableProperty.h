#pragma once

#include "engine/base/Event.h"

#include <string>

namespace Taldorin::Tools {

/// A value that tells of every change. A container such as a list, whose contents a reader may change in place, also
/// tells of every read.
template <class T>
class ObservableProperty {
public:
    engine::Event<> OnChanged;

    explicit ObservableProperty(T initialValue = {}, bool changedOnGet = false)
        : _hiddenProperty(std::move(initialValue)), changedOnGet(changedOnGet || IsContainer) {}

    /// Tells first when reads count as changes.
    T& Property() {
        if (changedOnGet)
            OnChanged.Raise();
        return _hiddenProperty;
    }

    /// Tells also when the value stays the same.
    void SetProperty(T value) {
        _hiddenProperty = std::move(value);
        OnChanged.Raise();
    }

private:
    static constexpr bool IsContainer = !std::same_as<T, std::string> && requires(T value) { value.begin(); };

    T _hiddenProperty;
    bool changedOnGet;
};

}
