#pragma once

#include "engine/base/Event.h"
#include "engine/content/TypeBuilder.h"

namespace engine {

/// One call that content attached to an event.
struct WiredCall {
    struct FixedArgument {
        const ValueType* type = nullptr;
        std::shared_ptr<void> value;

        static FixedArgument Make(const ValueType& type) { return {&type, {type.create(), type.destroy}}; }
    };

    Ref<Object> target;
    const MethodInfo* method = nullptr;

    /// When there are none, the method gets the event's own arguments.
    std::vector<FixedArgument> arguments;
};

/// The calls that content attached to one event.
class Wiring {
public:
    explicit Wiring(std::vector<const ValueType*> parameters) : parameters(std::move(parameters)) {}

    /// Calls whose target is gone are skipped.
    void Run(std::span<const Argument> eventArguments) const;

    std::vector<const ValueType*> parameters;
    std::vector<WiredCall> calls;
};

/// An event that is a field, so that content can attach calls to it. They run before the listeners that code adds,
/// and removing or clearing those leaves them alone.
template <class... Args>
class WiredEvent : public Event<Args...> {
public:
    void Raise(Args... args) const {
        const std::array<Argument, sizeof...(Args)> arguments{ArgumentOf(args)...};
        wiring.Run(arguments);
        Event<Args...>::Raise(args...);
    }

    Wiring& GetWiring() { return wiring; }
    const Wiring& GetWiring() const { return wiring; }

private:
    Wiring wiring{{&ValueTypeOf<std::remove_cvref_t<Args>>()...}};
};

}
