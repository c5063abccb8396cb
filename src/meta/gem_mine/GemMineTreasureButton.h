#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class AudioClip;
class Image;
class Sprite;
}
namespace Taldorin::UI {
class UIButton;
}

namespace Taldorin::Hub {

/// The two pictures of one look of a treasure button.
struct TreasureInfo {
    engine::Ref<engine::Sprite> BackGroundSprite;
    engine::Ref<engine::Sprite> TreasureSprite;

    static void Describe(engine::TypeBuilder<TreasureInfo>& type);
};

/// A treasure beside the gem mine: an active or an inactive look, a fill that shows the time to the next one, and a
/// pulse that rings out once when it is earned. A tap acts only while it is active.
class GemMineTreasureButton : public engine::Component {
public:
    static constexpr float PulseScale = 2;
    static constexpr float PulseSeconds = 1;

    engine::Ref<Taldorin::UI::UIButton> UIButton;
    engine::Ref<engine::Image> BackGroundImage;
    engine::Ref<engine::Image> TreasureImage;
    engine::Ref<engine::Image> TimeImage;
    engine::Ref<engine::Image> PulseImage;
    TreasureInfo Active;
    TreasureInfo InActive;
    engine::Ref<engine::AudioClip> PulseSound;
    std::function<void()> OnClick;

    static void Describe(engine::TypeBuilder<GemMineTreasureButton>& type);

    bool IsActive() const { return isActive; }
    bool Pulsed() const { return pulsed; }

    void SetActive(bool value);
    void SetTime(float value);

    /// Only the first call plays.
    void DoPulse(float delay);
    void SetTreasureInfo(const TreasureInfo& info);
    void OnButtonClick();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool isActive = false;
    bool pulsed = false;
};

}
