/*
 * Stops the clock while its object is enabled and brings back the earlier scale when it is
 * disabled.
 */
#include "services/publisher/HX_PausePanelController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "flow/buttons/UIButton.h"

using namespace engine;

void HX_PausePanelController::Describe(TypeBuilder<HX_PausePanelController>&) {}

void HX_PausePanelController::OnEnabled() {
    // Read before the clock is stopped, or OnDisabled would restore 0.
    timeScaleToRestore = GetWorld().GetClock().Scale();
    GetWorld().GetClock().SetScale(0);
    SetButtonEnabled(false);
    StartRoutine(ButtonCanClick(ButtonDelay));
}

void HX_PausePanelController::OnDisabled() {
    GetWorld().GetClock().SetScale(timeScaleToRestore);
}

Routine HX_PausePanelController::ButtonCanClick(float seconds) {
    // The clock stands at 0 here, so the delay counts real seconds.
    co_await RealSeconds(seconds);
    SetButtonEnabled(true);
}

void HX_PausePanelController::SetButtonEnabled(bool enabled) {
    if (const Ref<Taldorin::UI::UIButton> button = GetOwner().FindInChildren<Taldorin::UI::UIButton>())
        button->SetInteractableProperty(enabled);
}
