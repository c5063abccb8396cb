#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class Tween;
}

namespace Taldorin::GemMine {

/// The line on the mine's page that counts the collected gems against the next card of the track, with a flash of
/// its icon each time the count changes.
class GemMineNextRewardUI : public engine::Component {
public:
    static constexpr const char* NextRewardTerm = "GemMine/Next Reward";
    static constexpr float FlashScale = 2;
    static constexpr float FlashSeconds = 1;

    engine::Ref<engine::Label> NextRewardText;
    engine::Ref<engine::Image> Icon;

    static void Describe(engine::TypeBuilder<GemMineNextRewardUI>& type);

    virtual void UpdateUIFx();
    virtual void UpdateUI();

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Ref<engine::Image> flash;
    engine::Ref<engine::Tween> grow;
    engine::Ref<engine::Tween> fade;
};

}
