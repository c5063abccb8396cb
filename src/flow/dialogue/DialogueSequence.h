#pragma once

#include "engine/content/TypeBuilder.h"

namespace engine {
class Sprite;
}

class DialogueData;

namespace Taldorin::UI {

/// One line of a conversation, with its speaker's name and portrait.
struct Dialogue {
    std::string Name;
    std::string Text;
    engine::Ref<engine::Sprite> Sprite;

    static void Describe(engine::TypeBuilder<Dialogue>& type);
};

/// A conversation as the dialogue box shows it, line by line in order.
struct DialogueSequence {
    std::vector<Dialogue> Dialogues;

    static void Describe(engine::TypeBuilder<DialogueSequence>& type);
};

/// The conversation of a dialogue asset, with each speaker's name and portrait from the database.
DialogueSequence ToDialogueSequence(const ::DialogueData& data);

}
