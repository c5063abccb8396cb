#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace Taldorin::Effects {

/// Shakes texts about their resting places every frame, as on a prize message.
class TextShakeEffect : public engine::Component {
public:
    float MaxScakeX = 1;
    float MaxScakeY = 1;
    std::vector<engine::Ref<engine::Label>> TextObjects;

    static void Describe(engine::TypeBuilder<TextShakeEffect>& type);

    void SetTextValue(std::string text);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    std::vector<engine::Vec3> TextPositions;
};

}
