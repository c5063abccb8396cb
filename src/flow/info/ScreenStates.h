#pragma once

#include "core/base/States.h"
#include "flow/info/InfoScreenApi.h"

/// A state that shows its screen when entered.
class ShowState : public Taldorin::States::Impl::StateBase {
public:
    explicit ShowState(Taldorin::InfoScreens::Api::IScreen* screen) : _screen(screen) {}

    void SetScreen(Taldorin::InfoScreens::Api::IScreen* screen) { _screen = screen; }
    void Enter() override;

private:
    engine::Ref<Taldorin::InfoScreens::Api::IScreen> _screen;
};

/// A state that hides its screen when entered.
class HideState : public Taldorin::States::Impl::StateBase {
public:
    explicit HideState(Taldorin::InfoScreens::Api::IScreen* screen) : _screen(screen) {}

    void SetScreen(Taldorin::InfoScreens::Api::IScreen* screen) { _screen = screen; }
    void Enter() override;

private:
    engine::Ref<Taldorin::InfoScreens::Api::IScreen> _screen;
};
