/*
 * Holds a list of states and a current one, which need not be in the list.
 */
#include "core/base/States.h"

namespace Taldorin::States::Impl {

void StateList::RemoveState(Api::StateRef state) {
    if (const auto found = std::ranges::find(_states, state); found != _states.end())
        _states.erase(found);
}

Api::StateRef StateList::GetState(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("index");
    return _states[static_cast<size_t>(index)];
}

void StateList::SwitchState(Api::StateRef state) {
    if (_currentState)
        _currentState->Exit();
    if (!state)
        return;
    // Set between Exit and Enter, so the old state is still current while it exits and the new one
    // already is while it enters.
    _currentState = state;
    state->Enter();
}

void StateList::ExecuteCurrentState() {
    if (_currentState)
        _currentState->Execute();
}

}
