#pragma once

#include "flow/info/InfoScreen.h"
#include "flow/info/ScreenStates.h"

namespace Taldorin::InfoScreens::Impl {

/// The help of one menu as a frame and pages that the player steps through. It becomes the manager's overlay half a
/// second after its menu becomes active, and shows with the next Show of the manager, from the first page.
class InfoOverlayMultipleScreens : public States::Impl::Stage::StateMachineBase,
                                   public States::Api::IState,
                                   public Api::IShowable,
                                   public Api::INext,
                                   public Api::IPrev {
public:
    static constexpr int HideOverlay = 0;
    static constexpr int ShowOverlay = 1;
    static constexpr int HideScreen = 2;
    static constexpr int ShowScreen = 3;

    engine::Ref<InfoScreen> OverlayScreen;
    std::vector<engine::Ref<InfoScreen>> Screens;

    static void Describe(engine::TypeBuilder<InfoOverlayMultipleScreens>& type);

    bool IsShowing() const override { return _isShowing; }
    void Show() override;
    void Hide() override;

    void Enter() override { Show(); }
    void Execute() override {}
    void Exit() override { Hide(); }

    /// These step also while the overlay is hidden, and stop at the first and the last page.
    void Next() override;
    void Prev() override;

    int CurrentPage() const { return _index; }
    void KeepInBounds();
    void SwitchScreen();
    void DelayedCall();

protected:
    void OnWake() override;
    void OnEnabled() override;

private:
    int _index = 0;
    bool _isShowing = false;
    std::vector<engine::Ref<Api::IScreen>> _screens;
    engine::Ref<Api::IScreen> _currentScreen;
    engine::Ref<Api::IScreen> _overlayScreen;
    std::unique_ptr<HideState> overlayHide;
    std::unique_ptr<ShowState> overlayShow;
    std::unique_ptr<HideState> _hideState;
    std::unique_ptr<ShowState> _showState;
};

}
