/*
 * Runs a conversation through one shared on-screen box, as a chain of routines and clicks.
 * ShowDialogue stores the lines and starts Open, which fades the box in and hands over to
 * SetDialogue; that starts Reveal, which raises currentIndex until the line is full and then calls
 * TextComplete. TextComplete sets one of two flags, and OnClick reads them to choose between the
 * next line and Close. dialogueActive gates the clicks, so none count during either fade.
 */
#include "flow/dialogue/DialogueText.h"

#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Terms.h"

using namespace engine;

namespace Taldorin::UI {

namespace {

constexpr std::string_view HiddenStart = "<color=#0000>";
constexpr std::string_view HiddenEnd = "</color>";

/// Lets a letter that falls due within rounding of a frame show on that frame.
constexpr double DueSlack = 1e-4;

/// A name or a line that is a term is shown in the player's language.
std::string Localised(const std::string& text) {
    const Terms& terms = World::Current().Get<Terms>();
    return terms.Has(text) ? terms.Text(text) : text;
}

}

void DialogueText::Describe(TypeBuilder<DialogueText>& type) {
    type.Field("TextRate", &DialogueText::TextRate);
    type.Field("Name", &DialogueText::Name);
    type.Field("Text", &DialogueText::Text);
    type.Field("characterImage", &DialogueText::characterImage);
    type.Field("TextboxPanel", &DialogueText::TextboxPanel);
    type.Field("textCompleteIcon", &DialogueText::textCompleteIcon);
    type.Field("fadeTween", &DialogueText::fadeTween);
    type.Method("OnClick", &DialogueText::OnClick);
}

void DialogueText::OnWake() {
    // The first box to wake stays the shared one; a later one destroys its own object and returns
    // before touching the panel.
    if (_instance && _instance.Get() != this) {
        GetOwner().Destroy();
        return;
    }
    _instance = this;
    if (TextboxPanel)
        TextboxPanel->SetActive(false);
}

bool DialogueText::IsShowing() const {
    return TextboxPanel && TextboxPanel->IsActiveSelf();
}

void DialogueText::ShowDialogue(DialogueSequence sequence) {
    // Ends a running fade or reveal, which would otherwise go on changing the index and flags of
    // the new conversation.
    StopAllRoutines();
    currentDialogue = std::move(sequence);
    currentIndex = 0;
    currentDialogueIndex = 0;
    if (currentDialogue.Dialogues.empty()) {
        dialogueActive = false;
        OnDialogueComplete.Raise();
        return;
    }
    if (TextboxPanel)
        TextboxPanel->SetActive(true);
    StartRoutine(Open());
}

const Dialogue& DialogueText::CurrentLine() const {
    return currentDialogue.Dialogues.at(static_cast<size_t>(currentDialogueIndex));
}

int DialogueText::LineLength() const {
    // Counts code points of the localised text, not bytes, to match the units in which UpdateText
    // cuts the line.
    return static_cast<int>(DecodeUtf8(Localised(CurrentLine().Text)).size());
}

void DialogueText::ShowPortrait() const {
    // A line without a portrait leaves the frame empty rather than showing a blank picture.
    if (!characterImage)
        return;
    characterImage->SetEnabled(static_cast<bool>(CurrentLine().Sprite));
    characterImage->SetSprite(CurrentLine().Sprite);
}

float DialogueText::FadeSeconds() const {
    return fadeTween ? fadeTween->FullDuration() : 0;
}

Routine DialogueText::Open() {
    dialogueActive = false;
    currentDialogueIndex = 0;
    textComplete = false;
    if (textCompleteIcon)
        textCompleteIcon->SetActive(false);
    ShowPortrait();
    if (Text)
        Text->SetText("");
    if (Name)
        Name->SetText(Localised(CurrentLine().Name));
    if (fadeTween) {
        fadeTween->Rewind();
        fadeTween->PlayForward();
    }
    co_await RealSeconds(FadeSeconds());
    dialogueActive = true;
    SetDialogue();
}

void DialogueText::SetDialogue() {
    if (textCompleteIcon)
        textCompleteIcon->SetActive(false);
    currentIndex = 0;
    newDialogueAvailable = false;
    ShowPortrait();
    if (Name)
        Name->SetText(Localised(CurrentLine().Name));
    UpdateText();
    StartRoutine(Reveal());
}

void DialogueText::UpdateText() {
    if (!Text)
        return;
    const std::u32string line = DecodeUtf8(Localised(CurrentLine().Text));
    // Clamps the index to the line, as a click on an empty line sets it to -1. With "Hello" and an
    // index of 2 the label gets He, then llo between the transparent tags.
    const size_t shown = std::min(static_cast<size_t>(std::max(currentIndex, 0)), line.size());
    Text->SetText(EncodeUtf8(line.substr(0, shown)) + std::string(HiddenStart) + EncodeUtf8(line.substr(shown)) +
                  std::string(HiddenEnd));
}

Routine DialogueText::Reveal() {
    // Letters keep pace with real time, however the rate falls between frames.
    const double start = GetClock().UnscaledTime();
    int revealed = 0;
    do {
        co_await NextFrame();
        // At 0.04 seconds a letter, 0.1 seconds gives 2.5 and so 2 letters due; a long frame can
        // bring several at once.
        const int due = FloorToInt((GetClock().UnscaledTime() - start) / TextRate + DueSlack);
        while (revealed < due && currentIndex < LineLength()) {
            ++revealed;
            ++currentIndex;
        }
        UpdateText();
    } while (currentIndex < LineLength());
    TextComplete();
}

void DialogueText::TextComplete() {
    if (textCompleteIcon)
        textCompleteIcon->SetActive(true);
    if (currentDialogueIndex < static_cast<int>(currentDialogue.Dialogues.size()) - 1)
        newDialogueAvailable = true;
    else
        textComplete = true;
}

void DialogueText::OnClick() {
    if (!dialogueActive)
        return;
    if (newDialogueAvailable) {
        ++currentDialogueIndex;
        SetDialogue();
    } else if (textComplete) {
        // Cleared before the fade-out, so a further click cannot start a second Close.
        textComplete = false;
        dialogueActive = false;
        StartRoutine(Close());
    } else {
        // Leaves one letter for Reveal, which adds it when its own count next falls due and then
        // calls TextComplete. In a 50-letter line clicked after 10 letters, the index jumps to 49
        // and the eleventh due letter finishes it.
        currentIndex = LineLength() - 1;
    }
}

Routine DialogueText::Close() {
    if (fadeTween)
        fadeTween->PlayBackward();
    co_await RealSeconds(FadeSeconds());
    // Hidden before the event, so that a listener starting a new conversation does not have its
    // panel switched off afterwards.
    if (TextboxPanel)
        TextboxPanel->SetActive(false);
    OnDialogueComplete.Raise();
}

}
