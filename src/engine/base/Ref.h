#pragma once

#include "engine/base/Object.h"

#include <concepts>
#include <functional>

namespace engine {

/// A weak reference. It reads as absent when it was never set or its object is gone, and using it then throws.
/// T is an Object, or an interface that an Object implements.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) {
        if constexpr (std::derived_from<T, Object>) {
            if (object)
                handle = static_cast<const Object*>(object)->GetHandle();
        } else if (auto* base = dynamic_cast<const Object*>(object)) {
            handle = base->GetHandle();
        }
    }

    template <class Other>
    requires(!std::same_as<Other, T> && std::convertible_to<Other*, T*>) Ref(Ref<Other> other)
        : handle(other.GetHandle()) {}

    /// The object, or null. The pointer is good until the end of the frame: keep the Ref, not the pointer.
    T* Get() const {
        if constexpr (std::derived_from<T, Object>)
            return static_cast<T*>(handle.Resolve());
        else
            return dynamic_cast<T*>(handle.Resolve());
    }

    T& operator*() const {
        T* object = Get();
        if (!object)
            ThrowAbsent(typeid(T));
        return *object;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return handle.Resolve() != nullptr; }

    /// The same object as another type; absent when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(handle.Resolve());
    }

    Handle GetHandle() const { return handle; }

    /// All absent references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.handle.Resolve() == b.handle.Resolve(); }

private:
    Handle handle;
};

/// Drops the entries of a list whose objects are gone.
template <class T>
void EraseAbsent(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](Ref<T> entry) { return !entry; });
}

}
