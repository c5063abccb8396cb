#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class AudioClip;
class Image;
class Label;
class Tween;
}

namespace Taldorin::SpinTheWheel {

/// One prize sector of the wheel: its name, its weight in the draw, the highlight and swell that it plays when won,
/// and the grant itself, which each kind of prize makes.
class WheelItemBase : public engine::Component {
public:
    std::string singleItemName;
    std::string multipleItemNames;
    std::string LocalisedID;
    engine::Ref<engine::Label> itemNameText;
    int ChancesOfWinning = 1;
    engine::Ref<engine::Image> Overlay;
    float OverlayDuration = 1;
    engine::Ease OverlayEase = engine::Ease::Flash;
    engine::Ref<engine::Transform> WinningItem;
    float StartScale = 1;
    float EndScale = 1.2f;
    float ScaleDuration = 1;
    engine::Ref<engine::AudioClip> WinningSound;

    static void Describe(engine::TypeBuilder<WheelItemBase>& type);

    virtual std::string PopupMessage() const;
    virtual std::string ItemName() const;
    virtual void PlayWinningEffect();
    virtual void ResetEffect();
    virtual void SetValue(float /*value*/) {}
    virtual void GetReward() = 0;

    /// Shows the sector's name in the present language.
    void OnLanguageChanged();

protected:
    void OnWake() override;

    /// The name: the localised term when one is set, else the single name.
    std::string BaseName() const;

private:
    engine::Ref<engine::Tween> overlayTween;
    engine::Ref<engine::Tween> scaleTween;
    engine::Color on;
    engine::Color off;
    bool initialised = false;
};

}
