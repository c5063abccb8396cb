#pragma once

#include "engine/scene/Component.h"

// Machines over a list of state objects, as plain objects and as components. A machine does not own its states.
namespace Taldorin::States {

namespace Api {

class IState {
public:
    virtual ~IState() = default;

    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
};

using StateRef = engine::Ref<IState>;

class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual void AddState(StateRef state) = 0;

    /// Removes the first entry of the state, which stays current if it was.
    virtual void RemoveState(StateRef state) = 0;
    virtual std::span<const StateRef> GetEnumerator() const = 0;
    virtual int Count() const = 0;

    /// Throws for a bad index.
    virtual StateRef GetState(int index) const = 0;
    virtual StateRef GetCurrentState() const = 0;
    virtual std::vector<StateRef> GetAllStates() const = 0;
    virtual void SwitchState(int index) = 0;

    /// Exits the current state and enters this one, even if it is the same. With no state the current one is exited
    /// but stays current.
    virtual void SwitchState(StateRef state) = 0;
    virtual void ExecuteCurrentState() = 0;
};

}

namespace Impl {

/// A state that does nothing; subclasses override what they need.
class IdleState : public Api::IState {
public:
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
};

class StateList : public Api::IStateMachine {
public:
    void AddState(Api::StateRef state) override { _states.push_back(state); }
    void RemoveState(Api::StateRef state) override;
    std::span<const Api::StateRef> GetEnumerator() const override { return _states; }
    int Count() const override { return static_cast<int>(_states.size()); }
    Api::StateRef GetState(int index) const override;
    Api::StateRef GetCurrentState() const override { return _currentState; }
    std::vector<Api::StateRef> GetAllStates() const override { return _states; }
    void SwitchState(int index) override { SwitchState(GetState(index)); }
    void SwitchState(Api::StateRef state) override;
    void ExecuteCurrentState() override;

private:
    std::vector<Api::StateRef> _states;
    Api::StateRef _currentState;
};

class StateBase : public engine::Object, public IdleState {};
class StateMachineBase : public engine::Object, public StateList {};

namespace Stage {

class StateBase : public engine::Component, public IdleState {};
class StateMachineBase : public engine::Component, public StateList {};

}

}

}
