#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "flow/dialogue/DialogueSequence.h"

namespace engine {
class Image;
class Label;
class TweenPlayer;
}

namespace Taldorin::UI {

/// The dialogue box: the speaker's portrait and name, and the line revealed a letter at a time on real time, so
/// that it also runs while the game is paused. A click completes the line, the next moves on, and after the last
/// line a click fades the box out and tells that the conversation is over.
class DialogueText : public engine::Component {
public:
    /// Raised once the box has faded out after the last line.
    engine::Event<> OnDialogueComplete;

    /// Real seconds between two letters.
    float TextRate = 0.04f;
    engine::Ref<engine::Label> Name;

    /// Takes colour tags: the hidden rest of a line is laid out, transparent, so that the shown part stays put.
    engine::Ref<engine::Label> Text;
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::SceneObject> TextboxPanel;
    engine::Ref<engine::SceneObject> textCompleteIcon;

    /// Fades the box in played forwards, and out played backwards.
    engine::Ref<engine::TweenPlayer> fadeTween;

    static void Describe(engine::TypeBuilder<DialogueText>& type);

    /// Absent until a box has woken.
    static engine::Ref<DialogueText> Instance() { return _instance; }

    /// From the first line, whatever the box was doing. A conversation without lines is over at once.
    void ShowDialogue(DialogueSequence sequence);
    void OnClick();

    void SetDialogue();
    void UpdateText();
    void TextComplete();

    bool IsShowing() const;

protected:
    void OnWake() override;

private:
    engine::Routine Open();
    engine::Routine Reveal();
    engine::Routine Close();
    const Dialogue& CurrentLine() const;
    void ShowPortrait() const;
    int LineLength() const;
    float FadeSeconds() const;

    static inline engine::Ref<DialogueText> _instance;

    DialogueSequence currentDialogue;
    int currentIndex = 0;
    int currentDialogueIndex = 0;
    bool newDialogueAvailable = false;
    bool textComplete = false;
    bool dialogueActive = false;
};

}
