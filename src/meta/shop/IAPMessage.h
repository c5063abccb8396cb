#pragma once

#include "engine/scene/Component.h"
#include "meta/shop/IAPProduct.h"

namespace Taldorin::UI {
class UIButton;
}

namespace Taldorin::IAP::UI {

/// Tells the player that a purchase went through, or why it did not, and switches adverts off after any purchase.
class IAPMessage : public engine::Component {
public:
    /// The term of the title of the message that a purchase went through.
    std::string SuccessTitle = "Shop/Thanks";

    static void Describe(engine::TypeBuilder<IAPMessage>& type);

    void ProductPurchase(engine::Ref<Products::IAPProduct> product);
    void FailPurchaseProduct(const std::string& errorMessage, engine::Ref<Products::IAPProduct> product);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

/// Brings back what a store has sold before; this build has no store, so it keeps out of sight.
class IAPButtonRestorePurchases : public engine::Component {
public:
    bool DisableIfNotIOS = true;
    engine::Ref<Taldorin::UI::UIButton> Button;

    static void Describe(engine::TypeBuilder<IAPButtonRestorePurchases>& type);

protected:
    void OnFirstFrame() override;
};

}
