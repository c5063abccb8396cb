/*
 * Converts a dialogue asset into the lines to show, looking up each speaker in the database as it
 * goes.
 */
#include "flow/dialogue/DialogueSequence.h"

#include "core/data/Database.h"
#include "core/data/DialogueData.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace Taldorin::UI {

void Dialogue::Describe(TypeBuilder<Dialogue>& type) {
    type.Field("Name", &Dialogue::Name);
    type.Field("Text", &Dialogue::Text);
    type.Field("Sprite", &Dialogue::Sprite);
}

void DialogueSequence::Describe(TypeBuilder<DialogueSequence>& type) {
    type.Field("Dialogues", &DialogueSequence::Dialogues);
}

DialogueSequence ToDialogueSequence(const ::DialogueData& data) {
    DialogueSequence sequence;
    for (const ::DialogueData::DialogueInfo& info : data.Dialogue.Dialogues) {
        // The text is set before the lookup, so the line survives an unknown speaker, with Name
        // and Sprite left empty.
        Dialogue line{.Text = info.Text};
        // A speaker that the database lacks is logged there, and the line is shown without a name.
        if (const auto* speaker =
                static_cast<Database::DialogueCharacter*>(Database::Instance().GetDialogueCharacter(info.Character))) {
            line.Name = speaker->Name;
            line.Sprite = speaker->Sprite;
        }
        // Every entry of the asset adds exactly one line, so order and positions match the
        // asset's.
        sequence.Dialogues.push_back(std::move(line));
    }
    return sequence;
}

}
