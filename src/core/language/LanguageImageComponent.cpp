/*
 * Finds the image on the first language change, keeps the reference for later ones, and picks one
 * of two sprites.
 */
#include "core/language/LanguageImageComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

using namespace engine;

void LanguageImageComponent::Describe(TypeBuilder<LanguageImageComponent>& type) {
    type.Field("ChineseSprite", &LanguageImageComponent::ChineseSprite);
    type.Field("EnglishSprite", &LanguageImageComponent::EnglishSprite);
}

void LanguageImageComponent::ChangLanguage(Language language) {
    if (!mImage)
        mImage = GetOwner().Find<Image>();
    if (!mImage) {
        LogError("{} has no image to show its picture on", LogName());
        return;
    }
    // Any language other than Chinese takes the English sprite, so a new enum value would show
    // that too.
    mImage->SetSprite(language == Language::Chinese ? ChineseSprite : EnglishSprite);
}
