#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "flow/dialogue/DialogueSequence.h"

namespace Taldorin::UI::Examples {

/// A conversation written out in full, speakers and portraits included, for trying the dialogue box.
class DialogueData : public engine::Asset {
public:
    struct DialogueInfo {
        std::string Name;
        std::string Text;
        engine::Ref<engine::Sprite> Sprite;

        static void Describe(engine::TypeBuilder<DialogueInfo>& type);
    };

    struct DialogueSequenceData {
        std::vector<DialogueInfo> Dialogues;

        static void Describe(engine::TypeBuilder<DialogueSequenceData>& type);
    };

    DialogueSequenceData Dialogue;

    static void Describe(engine::TypeBuilder<DialogueData>& type);

    DialogueSequence ToDialogueSequence() const;
};

/// Shows its conversation in the dialogue box whenever Space goes down.
class DisplayDialogueTest : public engine::Component {
public:
    engine::Ref<Examples::DialogueData> Dialogue;

    static void Describe(engine::TypeBuilder<DisplayDialogueTest>& type);

protected:
    void OnFrame() override;
};

}
