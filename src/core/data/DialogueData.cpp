/*
 * Gives the type builder the named fields of a conversation at its three nested levels. The asset
 * holds one sequence, the sequence holds the lines, and each line pairs a speaker with a text.
 */
#include "core/data/DialogueData.h"

using namespace engine;

void DialogueData::DialogueInfo::Describe(TypeBuilder<DialogueInfo>& type) {
    type.Field("Character", &DialogueInfo::Character);
    type.Field("Text", &DialogueInfo::Text);
}

void DialogueData::DialogueSequenceData::Describe(TypeBuilder<DialogueSequenceData>& type) {
    type.Field("Dialogues", &DialogueSequenceData::Dialogues);
}

void DialogueData::Describe(TypeBuilder<DialogueData>& type) {
    type.Field("Dialogue", &DialogueData::Dialogue);
}
