/*
 * Answers a localisation notice by waiting for the end of the frame, then replacing one string
 * with another throughout the label's text.
 */
#include "core/language/ReplaceTextAfterLocalisation.h"

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"

using namespace engine;

void ReplaceTextAfterLocalisation::Describe(TypeBuilder<ReplaceTextAfterLocalisation>& type) {
    type.Field("ReplaceText", &ReplaceTextAfterLocalisation::ReplaceText);
    type.Field("ReplaceWith", &ReplaceTextAfterLocalisation::ReplaceWith);
    type.Method("OnTextLocalised", &ReplaceTextAfterLocalisation::OnTextLocalised);
}

void ReplaceTextAfterLocalisation::OnTextLocalised() {
    StartRoutine(AddText());
}

void ReplaceTextAfterLocalisation::OnEnabled() {
    text = GetOwner().Find<Label>();
}

Routine ReplaceTextAfterLocalisation::AddText() {
    co_await EndOfFrame();
    // Covers a label that was missing when the component was enabled.
    if (!text)
        text = GetOwner().Find<Label>();
    if (!text) {
        LogError("{} has no label to edit", LogName());
        co_return;
    }
    // Works on whatever the label holds now, so a second notice without fresh text can edit it
    // twice, as when the replacement contains the searched string.
    text->SetText(ReplaceAll(text->Text(), ReplaceText, ReplaceWith));
}
