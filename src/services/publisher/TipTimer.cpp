/*
 * Runs a repeating prompt with a locked button. OnFirstFrame finds and hides the panel and queues
 * the first ShowTip; ShowTip then queues itself again, so the cycle goes on whether or not the
 * button was pressed. Countdown unlocks the button, and a press ends in Confirm.
 */
#include "services/publisher/TipTimer.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "flow/buttons/UIButton.h"
#include "services/publisher/HX_CanvasController.h"

using namespace engine;

void TipTimer::Describe(TypeBuilder<TipTimer>& type) {
    type.Field("Confirm_btn", &TipTimer::Confirm_btn);
    type.Method("ShowTip", &TipTimer::ShowTip);
}

void TipTimer::OnFirstFrame() {
    if (!GetOwner().Children().empty())
        TipPanel = GetOwner().Children().front();
    // The search covers inactive objects, so a label that starts hidden is still found.
    if (Confirm_btn)
        Confirm_Text = Confirm_btn->GetOwner().FindInChildren<Label>(Search::IncludeInactive);
    if (TipPanel)
        TipPanel->SetActive(false);
    if (Confirm_btn)
        Confirm_btn->onClick.Add(this, &TipTimer::Confirm);
    CallAfter(FirstDelay, "ShowTip");
}

void TipTimer::ShowTip() {
    if (TipPanel)
        TipPanel->SetActive(true);
    if (Confirm_btn)
        Confirm_btn->SetInteractableProperty(false);
    // The button unlocks after three one-second waits, well inside the 48 seconds before the next
    // ShowTip.
    StartRoutine(Countdown());
    CallAfter(Interval, "ShowTip");
}

Routine TipTimer::Countdown() {
    for (const char* count : {"3", "2", "1"}) {
        if (Confirm_Text)
            Confirm_Text->SetText(count);
        co_await Seconds(1);
    }
    if (Confirm_Text)
        Confirm_Text->SetText("确认");
    if (Confirm_btn)
        Confirm_btn->SetInteractableProperty(true);
}

void TipTimer::Confirm() {
    HX_CanvasController::ShowPausePanel.Raise("继续游戏");
    if (TipPanel)
        TipPanel->SetActive(false);
}
