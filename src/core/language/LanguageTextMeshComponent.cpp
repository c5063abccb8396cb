/*
 * Writes the current language's text to a world label, with the line break rules of
 * LanguageTextComponent. Enabling the component and LanguageManager's refresh both lead to
 * ChangLanguage.
 */
#include "core/language/LanguageTextMeshComponent.h"

#include "core/language/LanguageManager.h"
#include "core/language/LanguageTextComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/WorldLabel.h"

using namespace engine;

void LanguageTextMeshComponent::Describe(TypeBuilder<LanguageTextMeshComponent>& type) {
    type.Field("ChineseText", &LanguageTextMeshComponent::ChineseText);
    type.Field("EnglishText", &LanguageTextMeshComponent::EnglishText);
}

void LanguageTextMeshComponent::ChangLanguage(Language language) {
    // The lookup happens here and not in OnEnabled because the manager also refreshes inactive
    // components, which may never have been enabled.
    if (!mText)
        mText = GetOwner().Find<WorldLabel>();
    if (!mText) {
        LogError("{} has no world label to show its text on", LogName());
        return;
    }
    mText->Text = LanguageTextComponent::WithLineBreaks(language == Language::Chinese ? ChineseText : EnglishText);
}

void LanguageTextMeshComponent::OnEnabled() {
    ChangLanguage(LanguageManager::mLanguage);
}
