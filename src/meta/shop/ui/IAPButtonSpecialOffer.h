#pragma once

#include "meta/shop/ui/IAPButtonDefault.h"

namespace Taldorin::IAP::SpecialOffers {
class SpecialOfferBase;
}

namespace Taldorin::IAP::SpecialOffers::UI {

/// A product button that a running offer of the same product group takes over: it then sells the offer's product,
/// with the discount and a countdown to the offer's end, and goes back to its own product when the offer ends.
class IAPButtonSpecialOffer : public IAP::UI::IAPButtonDefault {
public:
    bool ShowDefaultOffer = false;
    engine::Ref<engine::Label> TimerText;
    engine::Ref<engine::SceneObject> TimerObject;
    engine::Ref<engine::Label> DefaultPrice;
    engine::Ref<engine::SceneObject> DefaultPriceObject;
    engine::Ref<engine::Label> DiscountText;
    engine::Ref<engine::SceneObject> DiscountObject;
    engine::Date OfferEndTime;

    static void Describe(engine::TypeBuilder<IAPButtonSpecialOffer>& type);

    void SetButtonState(bool on) override;
    void ProductPurchase() override;

    virtual void OnSpecialOffer(engine::Ref<SpecialOfferBase> specialOffer, bool isSpecialOffer);
    virtual void SetSpecialOfferInformation(bool isSpecialOffer);
    virtual void SetTimeText(const std::string& time);

    engine::Ref<SpecialOfferBase> CurrentSpecialOffer() const { return currentSpecialOffer; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

    /// The product chosen becomes the one that the button goes back to when an offer ends.
    void ProductChosen() override;
    void FollowOffers();
    void LeaveOffers();

    engine::Ref<SpecialOfferBase> currentSpecialOffer;
    engine::Ref<Products::IAPProduct> defaultProduct;
};

}
