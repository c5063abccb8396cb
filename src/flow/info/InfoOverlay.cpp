/*
 * Ties one menu's help screen to the shared manager. Enabling the object starts a short wait,
 * after which the overlay registers itself and matches its visibility to the manager's. Show and
 * Hide record the wish and enter the matching state, which acts on the screen.
 */
#include "flow/info/InfoOverlay.h"

#include "engine/scene/SceneObject.h"
#include "flow/info/InfoScreenManager.h"

using namespace engine;

namespace Taldorin::InfoScreens::Impl {

void InfoOverlay::Describe(TypeBuilder<InfoOverlay>& type) {
    type.Field("Screen", &InfoOverlay::Screen);
    type.Field("AnalyticsScreenID", &InfoOverlay::AnalyticsScreenID);
    type.Method("Show", &InfoOverlay::Show);
    type.Method("Hide", &InfoOverlay::Hide);
    type.Method("DelayedCall", &InfoOverlay::DelayedCall);
}

void InfoOverlay::OnWake() {
    if (!Screen)
        throw std::invalid_argument("Screen");
    _screen = Screen->GetOwner().Find<Api::IScreen>();
    hideState = std::make_unique<HideState>(_screen.Get());
    showState = std::make_unique<ShowState>(_screen.Get());
    // The order must match HideValue 0 and ShowValue 1, by which Show and Hide pick a state.
    AddState(hideState.get());
    AddState(showState.get());
}

void InfoOverlay::OnEnabled() {
    StartRoutine(DelayCall());
}

Routine InfoOverlay::DelayCall() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    DelayedCall();
}

void InfoOverlay::DelayedCall() {
    const Ref<InfoScreenManager> manager = InfoScreenManager::Instance();
    if (!manager)
        return;
    manager->SetCurrentState(this);
    // Through the manager, so that the overlay shown before hides and the manager's Hide reaches this one.
    if (manager->IsShowing() && !_isShowing)
        manager->Show();
    else if (!manager->IsShowing() && _isShowing)
        Hide();
}

// The manager's own flag stays on, so the overlay of the next menu still finds the help showing.
void InfoOverlay::OnDisabled() {
    if (_isShowing)
        Hide();
}

void InfoOverlay::Show() {
    _isShowing = true;
    if (Count() > ShowValue)
        SwitchState(ShowValue);
}

void InfoOverlay::Hide() {
    _isShowing = false;
    if (Count() > HideValue)
        SwitchState(HideValue);
}

}
