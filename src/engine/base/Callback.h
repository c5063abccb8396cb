#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// The bytes of a pointer to a member, so that members of different classes can be stored and compared alike.
struct MemberBytes {
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};

    template <class Pointer>
    static MemberBytes Of(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(bytes));
        MemberBytes result;
        std::memcpy(result.bytes.data(), &pointer, sizeof(Pointer));
        return result;
    }

    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, bytes.data(), sizeof(Pointer));
        return pointer;
    }

    bool operator==(const MemberBytes&) const = default;
};

template <class Signature>
class Callback;

/// A function that belongs to an object and lapses with it. Calling a lapsed or empty callback does nothing and
/// gives a default result.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// A method of an object: `{this, &Radar::OnEnemyKilled}`.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* object, Method method)
        : owner(object), hasOwner(true), identity(MemberBytes::Of(method)),
          function(Share([object, method](Args... args) -> Result {
              return static_cast<Result>((object->*method)(std::forward<Args>(args)...));
          })) {}

    /// A lambda that may use the object. With a null object it never lapses.
    Callback(Object* object, std::function<Result(Args...)> lambda)
        : owner(object), hasOwner(object != nullptr), function(Share(std::move(lambda))) {}

    /// A free or static function.
    Callback(Result (*free)(Args...)) : identity(MemberBytes::Of(free)), function(Share(free)) {}

    explicit operator bool() const { return function && (!hasOwner || owner); }

    Result operator()(Args... args) const {
        if (!*this)
            return Result();
        // The call may well replace the callback that it came through.
        const auto running = function;
        return (*running)(std::forward<Args>(args)...);
    }

    Ref<Object> Owner() const { return owner; }

    /// True for the same method of the same object, or the same free function. Lambdas are never the same.
    bool IsSame(const Callback& other) const {
        return identity != MemberBytes{} && identity == other.identity &&
               owner.GetHandle().Id() == other.owner.GetHandle().Id();
    }

private:
    using Function = std::function<Result(Args...)>;

    /// Shared, so that neither copying nor calling a callback allocates.
    static std::shared_ptr<const Function> Share(Function given) {
        return given ? std::make_shared<const Function>(std::move(given)) : nullptr;
    }

    Ref<Object> owner;
    bool hasOwner = false;
    MemberBytes identity;
    std::shared_ptr<const Function> function;
};

using Action = Callback<void()>;

}
