#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// Shows the text of the game's language on its object's label, when it is enabled and after each scene load. A
/// backslash followed by n, and an asterisk, each break the line.
class LanguageTextComponent : public engine::Component {
public:
    std::string ChineseText;
    std::string EnglishText;

    static void Describe(engine::TypeBuilder<LanguageTextComponent>& type);

    void ChangLanguage(Language language);

    /// The text with its line breaks, as the language components show it.
    static std::string WithLineBreaks(std::string text);

protected:
    void OnEnabled() override;

private:
    engine::Ref<engine::Label> mText;
};
