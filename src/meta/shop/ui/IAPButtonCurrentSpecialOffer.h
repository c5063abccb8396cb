#pragma once

#include "meta/shop/ui/IAPButtonDefault.h"

namespace Taldorin::IAP::Products {
class DefaultProduct;
}

namespace Taldorin::IAP::SpecialOffers {
class SpecialOfferBase;
}

namespace Taldorin::IAP::SpecialOffers::UI {

/// The button of one special offer, named by its ProductId: it sells the offer's current product while the offer's
/// countdown runs, with the discount and the time left.
class IAPButtonCurrentSpecialOffer : public IAP::UI::IAPButtonDefault {
public:
    bool ShowDefaultOffer = false;
    engine::Ref<engine::Label> OldPriceText;
    engine::Ref<engine::SceneObject> OldPriceObject;
    engine::Ref<engine::Label> TimerText;
    engine::Ref<engine::SceneObject> TimerObject;
    engine::Ref<engine::Label> DiscountText;
    engine::Ref<engine::SceneObject> DiscountObject;
    /// What shows the offer; hidden while there is nothing to sell.
    engine::Ref<engine::SceneObject> SpecialOfferObject;
    engine::Date OfferEndTime;

    static void Describe(engine::TypeBuilder<IAPButtonCurrentSpecialOffer>& type);

    engine::Ref<SpecialOfferBase> specialOfferBase() const { return offer; }

    void SetButtonState(bool on) override;
    virtual void SetSpecialOffer();
    virtual void SetButtonInformation(engine::Ref<SpecialOfferBase> specialOffer, bool isSpecialOffer);

    /// The dearest product of the group; none has a price of 0 or less.
    static engine::Ref<Products::DefaultProduct> GetMostExpensiveIAP(const std::string& group);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

    /// Leaves the offer that the button follows.
    void LeaveOffer();
    /// Follows this offer and shows it.
    void ShowOffer(engine::Ref<SpecialOfferBase> specialOffer);

    engine::Ref<SpecialOfferBase> offer;
};

}
