#pragma once

#include "core/base/States.h"
#include "flow/info/InfoScreenApi.h"

namespace Taldorin::InfoScreens::Impl {

/// Switches help on and off as a whole. Each menu's overlay makes itself the overlay to show when its menu becomes
/// active, so the help follows whichever menu is open.
class InfoScreenManager : public States::Impl::Stage::StateMachineBase, public Api::IShowable {
public:
    static void Describe(engine::TypeBuilder<InfoScreenManager>& type);

    /// Absent when no manager has woken.
    static engine::Ref<InfoScreenManager> Instance() { return _instance; }

    bool IsShowing() const override { return _isShowing; }
    void Show() override;
    void Hide() override;
    void Toggle();

    /// The overlay that Show brings up; nothing changes on the screen.
    void SetCurrentState(States::Api::StateRef state) { overlay = state; }

protected:
    void OnWake() override;

private:
    static inline engine::Ref<InfoScreenManager> _instance;
    bool _isShowing = false;
    States::Api::StateRef overlay;
};

}
