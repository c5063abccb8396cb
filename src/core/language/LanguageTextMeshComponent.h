#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class WorldLabel;
}

/// The same as LanguageTextComponent, for a text that stands in the world.
class LanguageTextMeshComponent : public engine::Component {
public:
    std::string ChineseText;
    std::string EnglishText;

    static void Describe(engine::TypeBuilder<LanguageTextMeshComponent>& type);

    void ChangLanguage(Language language);

protected:
    void OnEnabled() override;

private:
    engine::Ref<engine::WorldLabel> mText;
};
