#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/scene/Component.h"

class DialogueData;

/// Shows a conversation when its scene starts, with the game's time stopped until the player has read it.
class DisplayDialogueText : public engine::Component {
public:
    enum class DialogueType { OnStart };

    DialogueType dialogueType = DialogueType::OnStart;

    /// Game seconds before the dialogue.
    float StartDelay = 1;
    engine::Ref<::DialogueData> Dialogue;

    /// Raised while time is still stopped, before it runs again.
    engine::WiredEvent<> OnDialogueCompleteEvent;

    static void Describe(engine::TypeBuilder<DisplayDialogueText>& type);

    void OnDialogueComplete();

protected:
    void OnFirstFrame() override;

private:
    engine::Routine ShowAfterDelay();

    float currentTimeScale = 1;
};
