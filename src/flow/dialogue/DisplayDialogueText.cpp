/*
 * Plays a conversation at scene start with game time frozen. OnFirstFrame starts a delayed routine
 * that saves the clock's scale, sets it to zero and hands the lines to the shared dialogue box.
 * The box runs on unscaled time, and its completion event leads back to OnDialogueComplete, which
 * restores the scale.
 */
#include "flow/dialogue/DisplayDialogueText.h"

#include "core/data/DialogueData.h"
#include "engine/scene/SceneObject.h"
#include "flow/dialogue/DialogueText.h"

using namespace engine;
using Taldorin::UI::DialogueText;

void DisplayDialogueText::Describe(TypeBuilder<DisplayDialogueText>& type) {
    type.Field("dialogueType", &DisplayDialogueText::dialogueType);
    type.Field("StartDelay", &DisplayDialogueText::StartDelay);
    type.Field("Dialogue", &DisplayDialogueText::Dialogue);
    type.Field("OnDialogueCompleteEvent", &DisplayDialogueText::OnDialogueCompleteEvent);
}

void DisplayDialogueText::OnFirstFrame() {
    if (dialogueType == DialogueType::OnStart)
        StartRoutine(ShowAfterDelay());
}

Routine DisplayDialogueText::ShowAfterDelay() {
    co_await Seconds(StartDelay);
    const Ref<DialogueText> box = DialogueText::Instance();
    if (!box || !Dialogue) {
        LogError("{} has no dialogue box or no dialogue to show", GetOwner().LogName());
        co_return;
    }
    currentTimeScale = GetClock().Scale();
    GetClock().SetScale(0);
    // Scale and listener are in place before the call, since a conversation without lines
    // completes inside ShowDialogue.
    box->OnDialogueComplete.AddOnce(this, &DisplayDialogueText::OnDialogueComplete);
    box->ShowDialogue(Taldorin::UI::ToDialogueSequence(*Dialogue));
}

void DisplayDialogueText::OnDialogueComplete() {
    OnDialogueCompleteEvent.Raise();
    if (const Ref<DialogueText> box = DialogueText::Instance())
        box->OnDialogueComplete.Remove(this, &DisplayDialogueText::OnDialogueComplete);
    // Comes after the listeners, so a scale set by one of them is replaced by the saved one.
    GetClock().SetScale(currentTimeScale);
}
