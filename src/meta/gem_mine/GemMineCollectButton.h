#pragma once

#include "engine/scene/Component.h"
#include "meta/gem_mine/GeneratedRewardSaveData.h"

#include <functional>

namespace engine {
class Image;
class Label;
class Sprite;
class Tween;
}
namespace Taldorin::UI {
class UIButton;
}

namespace Taldorin::GemMine {

/// One card of the gem mine's reward track: the gems it needs, what it gives with its bonus gold, and the look of
/// its state. A locked card is dimmed under a padlock with its gem count; an open one glows and a tap claims it; a
/// claimed one says so.
class GemMineCollectButton : public engine::Component {
public:
    engine::Ref<engine::Label> CollectText;
    engine::Ref<engine::Label> CollectedText;
    engine::Ref<engine::Label> GemAmountText;
    engine::Ref<engine::Label> ItemNameText;
    engine::Ref<engine::Label> ItemAmountText;
    engine::Ref<engine::Label> GoldAmountText;
    engine::Ref<engine::Image> BlackAndWhiteOverlay;
    engine::Ref<engine::Image> LockImage;
    engine::Ref<engine::Image> GemIcon;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> Glow;
    engine::Ref<UI::UIButton> Button;
    std::function<void()> OnClick;

    static void Describe(engine::TypeBuilder<GemMineCollectButton>& type);

    RewardState CurrentState() const { return currentState; }
    int ButtonIndex() const { return buttonIndex; }
    void SetButtonIndex(int value) { buttonIndex = value; }

    void Setstate(RewardState state);
    void PlayGlowEffect();
    void SetGemAmount(int amount);
    void SetItemAmountText(const std::string& text);
    void SetName(const std::string& text);
    void SetIcon(const engine::Ref<engine::Sprite>& icon);
    void SetGoldAmount(int amount);
    void OnButtonClick();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    RewardState currentState = RewardState::Locked;
    int buttonIndex = 0;
    engine::Ref<engine::Tween> glow;
};

}
