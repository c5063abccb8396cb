#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// Adds one, two and three dots to a label's text in turn, two seconds of game time apart.
class LoadingText : public engine::Component {
public:
    engine::Ref<engine::Label> textComponent;
    std::string text;

    static void Describe(engine::TypeBuilder<LoadingText>& type);

protected:
    void OnEnabled() override;

private:
    engine::Routine Dots();
};
