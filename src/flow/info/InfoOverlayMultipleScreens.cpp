/*
 * Runs a help frame and its current page through one state machine with four states. Two states
 * belong to the frame; the other two are pointed at whichever page is current. Next and Prev move
 * the index, clamp it and let SwitchScreen exchange the pages.
 */
#include "flow/info/InfoOverlayMultipleScreens.h"

#include "engine/scene/SceneObject.h"
#include "flow/info/InfoScreenManager.h"

using namespace engine;

namespace Taldorin::InfoScreens::Impl {

namespace {

constexpr float RegisterDelay = 0.5f;

}

void InfoOverlayMultipleScreens::Describe(TypeBuilder<InfoOverlayMultipleScreens>& type) {
    type.Field("OverlayScreen", &InfoOverlayMultipleScreens::OverlayScreen);
    type.Field("Screens", &InfoOverlayMultipleScreens::Screens);
    type.Method("Show", &InfoOverlayMultipleScreens::Show);
    type.Method("Hide", &InfoOverlayMultipleScreens::Hide);
    type.Method("Next", &InfoOverlayMultipleScreens::Next);
    type.Method("Prev", &InfoOverlayMultipleScreens::Prev);
    type.Method("DelayedCall", &InfoOverlayMultipleScreens::DelayedCall);
}

void InfoOverlayMultipleScreens::OnWake() {
    if (!OverlayScreen)
        throw std::invalid_argument("OverlayScreen");
    if (Screens.empty())
        throw std::out_of_range("Screens");
    _overlayScreen = OverlayScreen->GetOwner().Find<Api::IScreen>();
    // A null page keeps its place in the sequence as an empty reference, and the states skip it
    // when entered.
    for (const Ref<InfoScreen>& page : Screens)
        _screens.push_back(page ? page->GetOwner().Find<Api::IScreen>() : Ref<Api::IScreen>());
    overlayHide = std::make_unique<HideState>(_overlayScreen.Get());
    overlayShow = std::make_unique<ShowState>(_overlayScreen.Get());
    _hideState = std::make_unique<HideState>(_screens.at(static_cast<size_t>(_index)).Get());
    _showState = std::make_unique<ShowState>(_screens.at(static_cast<size_t>(_index)).Get());
    // This order gives the states the indices 0 to 3 that HideOverlay, ShowOverlay, HideScreen and
    // ShowScreen stand for.
    for (States::Impl::StateBase* state : std::initializer_list<States::Impl::StateBase*>{
             overlayHide.get(), overlayShow.get(), _hideState.get(), _showState.get()})
        AddState(state);
}

void InfoOverlayMultipleScreens::OnEnabled() {
    CallAfter(RegisterDelay, "DelayedCall");
}

void InfoOverlayMultipleScreens::DelayedCall() {
    if (const Ref<InfoScreenManager> manager = InfoScreenManager::Instance())
        manager->SetCurrentState(this);
}

// With three pages, 3 becomes 2 and -1 becomes 0. OnWake refuses an empty list, so the upper bound
// is at least 0.
void InfoOverlayMultipleScreens::KeepInBounds() {
    _index = Clamp(_index, 0, static_cast<int>(_screens.size()) - 1);
}

void InfoOverlayMultipleScreens::SwitchScreen() {
    if (Count() <= ShowScreen)
        return;
    // The hide state must be entered while it still points at the old page; pointed at the new one
    // first, it would leave the old page visible.
    SwitchState(HideScreen);
    _currentScreen = _screens.at(static_cast<size_t>(_index));
    _hideState->SetScreen(_currentScreen.Get());
    _showState->SetScreen(_currentScreen.Get());
    SwitchState(ShowScreen);
}

void InfoOverlayMultipleScreens::Show() {
    _isShowing = true;
    _index = 0;
    SwitchScreen();
    if (Count() <= ShowScreen)
        return;
    SwitchState(ShowOverlay);
    // Entering the frame's state left the page's, so the page's show state is entered again and
    // the machine rests there.
    SwitchState(_showState.get());
}

void InfoOverlayMultipleScreens::Hide() {
    _isShowing = false;
    if (Count() <= ShowScreen)
        return;
    SwitchState(_hideState.get());
    SwitchState(HideOverlay);
}

void InfoOverlayMultipleScreens::Next() {
    ++_index;
    KeepInBounds();
    SwitchScreen();
}

void InfoOverlayMultipleScreens::Prev() {
    --_index;
    KeepInBounds();
    SwitchScreen();
}

}
