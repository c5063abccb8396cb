#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "meta/shop/IAPProduct.h"

namespace Taldorin::IAP::UI {

/// A button that sells one product of the shop. A click asks the host for a rewarded video, and the product is bought
/// only when the host reports the video watched. Once the product is bought the button turns off as its state says.
class IAPButton : public engine::Component, public engine::PointerListener {
public:
    enum class ButtonState {
        /// The button stays usable, for products sold again and again.
        None,
        /// The button's object is hidden once the product is bought.
        DisableObject,
        /// The button stays in sight but cannot be clicked once the product is bought.
        DisableInteractable,
    };

    std::string ProductId;
    ButtonState ProductPurchaseState = ButtonState::None;

    static void Describe(engine::TypeBuilder<IAPButton>& type);

    engine::Ref<Products::IAPProduct> IAPProduct() const { return product; }

    virtual void OnClick();
    void OnPointerClick(const engine::PointerEvent& pointer) override;

    /// Turns the button on or off for its product, and listens to purchases while on.
    virtual void SetButtonState(bool on);
    virtual void OnProductPurchase(engine::Ref<Products::IAPProduct> purchased);
    /// An empty id keeps the product that the button has.
    void SetProduct(const std::string& id);
    void SetProduct(engine::Ref<Products::IAPProduct> value);
    /// Its own product was bought.
    virtual void ProductPurchase() {}

    /// What the watched video earns.
    void BuyTank_CallBack();

protected:
    void OnWake() override;
    void OnDestroyed() override;

    void ListenToPurchases(bool on);

    /// Shows the product just chosen, which may be absent when its id names none: turns the button on for it.
    virtual void ProductChosen();

    engine::Ref<Products::IAPProduct> product;
};

}
