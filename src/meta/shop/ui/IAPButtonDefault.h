#pragma once

#include "engine/platform/Date.h"
#include "meta/shop/ui/IAPButton.h"

namespace engine {
class Image;
class Label;
}

namespace Taldorin::UI {
class UIButton;
}

namespace Taldorin::IAP::UI {

/// A shop button that shows its product's picture and title, and greys or hides itself once the product is bought.
class IAPButtonDefault : public IAPButton {
public:
    /// Taken from its own object.
    engine::Ref<Taldorin::UI::UIButton> button;
    engine::Ref<engine::Label> PriceText;
    engine::Ref<engine::Label> TitleText;
    engine::Ref<engine::Label> DescriptionText;
    engine::Ref<engine::Image> Image;

    static void Describe(engine::TypeBuilder<IAPButtonDefault>& type);

    void SetButtonState(bool on) override;
    void ProductPurchase() override;
    virtual void SetButtonInfo();

    /// The time left until the end as hours of the day, minutes and seconds: "01:02:03". Whole days are dropped.
    static std::string CountDownText(engine::Date end);

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Shows the product's picture and texts too.
    void ProductChosen() override;
    void SetInteractable(bool value);
    /// Shows the product's picture, when there is one.
    void ShowSprite(engine::Ref<Products::IAPProduct> shown);

    /// While the button itself changes what is shown, its enable step leaves the state alone.
    bool settingState = false;
};

}
