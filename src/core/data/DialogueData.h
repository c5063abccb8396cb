#pragma once

#include "core/types/GameEnums.h"
#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"

/// A conversation: its lines in order, each with its speaker, whose name and portrait the database gives.
class DialogueData : public engine::Asset {
public:
    struct DialogueInfo {
        DialogueCharacterID Character = DialogueCharacterID::Narrator;
        std::string Text;

        static void Describe(engine::TypeBuilder<DialogueInfo>& type);
    };

    struct DialogueSequenceData {
        std::vector<DialogueInfo> Dialogues;

        static void Describe(engine::TypeBuilder<DialogueSequenceData>& type);
    };

    DialogueSequenceData Dialogue;

    static void Describe(engine::TypeBuilder<DialogueData>& type);
};
