/*
 * Takes the label's text as a base when enabled, then runs a routine that cycles the dots behind
 * it.
 */
#include "flow/loading/LoadingText.h"

#include "engine/ui/text/Label.h"

using namespace engine;

namespace {

constexpr double DotSeconds = 2;

}

void LoadingText::Describe(TypeBuilder<LoadingText>& type) {
    type.Field("textComponent", &LoadingText::textComponent);
}

void LoadingText::OnEnabled() {
    if (!textComponent)
        return LogError("{}: it has no label to animate", LogName());
    // Read before the routine starts, since each step writes this base plus its dots.
    text = textComponent->Text();
    StartRoutine(Dots());
}

Routine LoadingText::Dots() {
    while (textComponent) {
        for (const char* dots : {".", "..", "..."}) {
            textComponent->SetText(text + dots);
            co_await Seconds(DotSeconds);
        }
    }
}
