#pragma once

#include "engine/content/TypeBuilder.h"

/// A state machine over an enum whose values run 0, 1, 2 ... For each state X the owner may list the methods
/// "Begin_X", "Update_X" and "End_X", without parameters, in its Describe; a phase without one does nothing. The owner
/// keeps the machine as a member, `StateMachine<State> machine{*this};`, and calls its Update once a frame.
template <class T>
class StateMachine {
    static_assert(std::is_enum_v<T>, "T must be an enumerated type");

public:
    template <std::derived_from<engine::Object> Owner>
    explicit StateMachine(Owner& owner) : stateClass(owner), declaredType(&engine::TypeOf<Owner>) {}

    /// Does nothing for the state that is in force or being entered. The first call always goes through.
    void SetState(T state, bool forceUpdate = false) {
        if (isInitialized && (state == current || state == next))
            return;
        next = state;
        if (isInitialized)
            Run(ActionsOf(current).end);
        isInitialized = true;
        old = std::exchange(current, state);
        Run(ActionsOf(state).begin);
        if (forceUpdate)
            Run(ActionsOf(state).update);
    }

    void Update() { Run(ActionsOf(current).update); }

    T oldState() const { return old; }
    T currentState() const { return current; }
    T newState() const { return next; }

private:
    struct Actions {
        const engine::MethodInfo* begin = nullptr;
        const engine::MethodInfo* update = nullptr;
        const engine::MethodInfo* end = nullptr;
    };

    /// Bound on first use, because an owner does not know its description while it is constructed.
    Actions ActionsOf(T state) {
        if (actions.empty())
            CreateDelegate();
        return actions.at(static_cast<size_t>(state));
    }

    void CreateDelegate() {
        for (const engine::EnumMember& state : engine::EnumMembers<T>())
            actions.push_back({ConfigureDelegate("Begin_" + state.name), ConfigureDelegate("Update_" + state.name),
                               ConfigureDelegate("End_" + state.name)});
    }

    const engine::MethodInfo* ConfigureDelegate(const std::string& functionName) const {
        // The most derived description when content made the owner, else that of the type that made the machine.
        const engine::TypeInfo* type = stateClass.GetTypeInfo();
        const engine::MethodInfo* method = (type ? *type : declaredType()).FindMethod(functionName);
        return method && method->parameters.empty() ? method : nullptr;
    }

    void Run(const engine::MethodInfo* action) {
        if (action)
            action->Call(stateClass);
    }

    engine::Object& stateClass;
    const engine::TypeInfo& (*declaredType)();
    std::vector<Actions> actions;
    bool isInitialized = false;
    T old{};
    T current{};
    T next{};
};

namespace Taldorin {
using ::StateMachine;
}
