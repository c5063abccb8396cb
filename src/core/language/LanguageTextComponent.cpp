/*
 * Picks the Chinese or English text, converts its break marks and writes it to a label found on
 * first use. Enabling reads LanguageManager's current language, so a text created between scene
 * loads is right as well.
 */
#include "core/language/LanguageTextComponent.h"

#include "core/language/LanguageManager.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"

using namespace engine;

void LanguageTextComponent::Describe(TypeBuilder<LanguageTextComponent>& type) {
    type.Field("ChineseText", &LanguageTextComponent::ChineseText);
    type.Field("EnglishText", &LanguageTextComponent::EnglishText);
}

void LanguageTextComponent::ChangLanguage(Language language) {
    if (!mText)
        mText = GetOwner().Find<Label>();
    if (!mText) {
        LogError("{} has no label to show its text on", LogName());
        return;
    }
    mText->SetText(WithLineBreaks(language == Language::Chinese ? ChineseText : EnglishText));
}

std::string LanguageTextComponent::WithLineBreaks(std::string text) {
    // Both marks are always converted, so "One*Two" gives two lines and a literal asterisk cannot
    // be shown.
    return ReplaceAll(ReplaceAll(std::move(text), "\\n", "\n"), "*", "\n");
}

void LanguageTextComponent::OnEnabled() {
    ChangLanguage(LanguageManager::mLanguage);
}
