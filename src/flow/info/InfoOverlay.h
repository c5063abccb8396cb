#pragma once

#include "flow/info/InfoScreen.h"
#include "flow/info/ScreenStates.h"

namespace Taldorin::InfoScreens::Impl {

/// The help of one menu: one screen, shown while the help is on and its menu is active. It is at once a state of the
/// manager and a machine of a hide and a show state of its own.
class InfoOverlay : public States::Impl::Stage::StateMachineBase, public States::Api::IState, public Api::IShowable {
public:
    static constexpr int HideValue = 0;
    static constexpr int ShowValue = 1;

    engine::Ref<InfoScreen> Screen;

    /// Kept for content; nothing reads it.
    std::string AnalyticsScreenID;

    static void Describe(engine::TypeBuilder<InfoOverlay>& type);

    bool IsShowing() const override { return _isShowing; }
    void Show() override;
    void Hide() override;

    void Enter() override { Show(); }
    void Execute() override {}
    void Exit() override { Hide(); }

    /// Becomes the manager's overlay, and follows whether the help is on.
    void DelayedCall();

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Routine DelayCall();

    bool _isShowing = false;
    engine::Ref<Api::IScreen> _screen;
    std::unique_ptr<HideState> hideState;
    std::unique_ptr<ShowState> showState;
};

}
