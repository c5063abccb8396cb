#pragma once

#include "core/base/States.h"
#include "flow/info/InfoScreenApi.h"

/// A state about one help screen, which can be pointed at another.
class ScreenState : public Taldorin::States::Impl::StateBase {
public:
    explicit ScreenState(Taldorin::InfoScreens::Api::IScreen* screen) : _screen(screen) {}

    void SetScreen(Taldorin::InfoScreens::Api::IScreen* screen) { _screen = screen; }

protected:
    engine::Ref<Taldorin::InfoScreens::Api::IScreen> _screen;
};

/// Shows its screen when entered.
class ShowState : public ScreenState {
public:
    using ScreenState::ScreenState;

    void Enter() override {
        if (_screen)
            _screen->Show();
    }
};

/// Hides its screen when entered.
class HideState : public ScreenState {
public:
    using ScreenState::ScreenState;

    void Enter() override {
        if (_screen)
            _screen->Hide();
    }
};
