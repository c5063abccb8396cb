#pragma once

#include "core/types/GameEnums.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// Shows the picture of the game's language on its object's image, from the next scene load on.
class LanguageImageComponent : public engine::Component {
public:
    engine::Ref<engine::Sprite> ChineseSprite;
    engine::Ref<engine::Sprite> EnglishSprite;

    static void Describe(engine::TypeBuilder<LanguageImageComponent>& type);

    void ChangLanguage(Language language);

private:
    engine::Ref<engine::Image> mImage;
};
