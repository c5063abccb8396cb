/*
 * Feeds a hand-written conversation to the shared dialogue box when Space goes down, converting
 * the asset afresh for each press, so that a press during a conversation starts it again from the
 * first line.
 */
#include "flow/dialogue/ExampleDialogue.h"

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "flow/dialogue/DialogueText.h"

using namespace engine;

namespace Taldorin::UI::Examples {

void DialogueData::DialogueInfo::Describe(TypeBuilder<DialogueInfo>& type) {
    type.Name("ExampleDialogueInfo");
    type.Field("Name", &DialogueInfo::Name);
    type.Field("Text", &DialogueInfo::Text);
    type.Field("Sprite", &DialogueInfo::Sprite);
}

void DialogueData::DialogueSequenceData::Describe(TypeBuilder<DialogueSequenceData>& type) {
    type.Name("ExampleDialogueSequenceData");
    type.Field("Dialogues", &DialogueSequenceData::Dialogues);
}

void DialogueData::Describe(TypeBuilder<DialogueData>& type) {
    type.Name("ExampleDialogueData");
    type.Field("Dialogue", &DialogueData::Dialogue);
}

DialogueSequence DialogueData::ToDialogueSequence() const {
    DialogueSequence sequence;
    // Keeps the order of the lines; the braces fill each entry by position, so their order has to
    // match the fields of the target type. An empty asset gives an empty sequence, which the box
    // completes at once.
    for (const DialogueInfo& info : Dialogue.Dialogues)
        sequence.Dialogues.push_back({info.Name, info.Text, info.Sprite});
    return sequence;
}

void DisplayDialogueTest::Describe(TypeBuilder<DisplayDialogueTest>& type) {
    type.Field("Dialogue", &DisplayDialogueTest::Dialogue);
}

void DisplayDialogueTest::OnFrame() {
    if (Dialogue && GetWorld().Get<Input>().WentDown(Key::Space))
        if (const Ref<DialogueText> box = DialogueText::Instance())
            box->ShowDialogue(Dialogue->ToDialogueSequence());
}

}
