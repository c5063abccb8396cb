#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class Sprite;
class Texture;
}

namespace Taldorin::UI {
class UIButton;
}

namespace Taldorin::Customization {

/// One entry of a customisation list: its picture and price, and the button that fits for the state it is in:
/// preview when not owned, equip when owned, and a mark when fitted.
class SkinItem : public engine::Component {
public:
    enum class ButtonLocked { Preview, Equip, Selected };

    engine::Ref<engine::Label> PriceText;
    engine::Ref<engine::Image> SkinImage;
    engine::Ref<engine::Image> CurrencyIcon;
    engine::Ref<UI::UIButton> EquipButton;
    engine::Ref<UI::UIButton> PreviewButton;
    engine::Ref<UI::UIButton> SelectedButton;
    engine::Ref<UI::UIButton> SkinImageButton;

    engine::WiredEvent<bool> Equipped;
    engine::WiredEvent<bool> Selected;
    /// True while the entry is still to be bought.
    engine::WiredEvent<bool> Unlocked;

    static void Describe(engine::TypeBuilder<SkinItem>& type);

    void SetIcon(engine::Ref<engine::Sprite> sprite);
    void SetPicture(engine::Ref<engine::Texture> picture);
    void SetState(ButtonLocked state);
    void SetPrice(int price);
    void SetCurrencyIcon(engine::Ref<engine::Sprite> sprite);
};

}
