/*
 * Lets running offers take over a button that has a product of its own. defaultProduct holds that
 * own product, product holds what is on sale now, and currentSpecialOffer the offer that took
 * over, if any. FollowOffers subscribes to the shop's offers and passes each one's present state
 * to OnSpecialOffer, the method that later changes reach too. It swaps the product in or back, and
 * SetSpecialOfferInformation brings the display in line. SetButtonState follows the offers when
 * turned on and leaves them when turned off.
 */
#include "meta/shop/ui/IAPButtonSpecialOffer.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/offers/DailyOffer.h"

using namespace engine;

namespace Taldorin::IAP::SpecialOffers::UI {

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

Date EndOf(const Ref<SpecialOfferBase>& offer) {
    const Ref<DailyOffer> daily = offer.As<DailyOffer>();
    // An offer of another kind gives no end time here, so the result is a default Date.
    return daily ? daily->GetEndTime() : Date();
}

}

void IAPButtonSpecialOffer::Describe(TypeBuilder<IAPButtonSpecialOffer>& type) {
    type.Base<IAPButtonDefault>();
    type.Field("ShowDefaultOffer", &IAPButtonSpecialOffer::ShowDefaultOffer);
    type.Field("TimerText", &IAPButtonSpecialOffer::TimerText);
    type.Field("TimerObject", &IAPButtonSpecialOffer::TimerObject);
    type.Field("DefaultPrice", &IAPButtonSpecialOffer::DefaultPrice);
    type.Field("DefaultPriceObject", &IAPButtonSpecialOffer::DefaultPriceObject);
    type.Field("DiscountText", &IAPButtonSpecialOffer::DiscountText);
    type.Field("DiscountObject", &IAPButtonSpecialOffer::DiscountObject);
}

void IAPButtonSpecialOffer::ProductChosen() {
    if (!product)
        LogWarning("{}: the shop has no product '{}'", LogName(), ProductId);
    // Must be set before the calls below: SetSpecialOfferInformation draws this product's picture,
    // and SetButtonState leads through FollowOffers to OnSpecialOffer, which compares product
    // groups with it.
    defaultProduct = product;
    SetSpecialOfferInformation(false);
    if (product) {
        SetButtonInfo();
        SetButtonState(!product->IsPurchased());
    }
}

void IAPButtonSpecialOffer::OnEnabled() {
    IAPButtonDefault::OnEnabled();
    // This enabling comes from SetActive inside SetButtonState, which follows the offers itself
    // once the flag is cleared.
    if (settingState)
        return;
    Show(DiscountObject, false);
    if (defaultProduct && defaultProduct->IsPurchased()) {
        SetSpecialOfferInformation(false);
        return;
    }
    FollowOffers();
}

void IAPButtonSpecialOffer::OnDisabled() {
    IAPButtonDefault::OnDisabled();
    if (!settingState)
        LeaveOffers();
}

void IAPButtonSpecialOffer::OnDestroyed() {
    IAPButtonDefault::OnDestroyed();
    LeaveOffers();
}

void IAPButtonSpecialOffer::FollowOffers() {
    for (const Ref<SpecialOfferBase>& offer : IAPManager::Instance().GetSpecialOffers())
        if (offer) {
            offer->OnNewOffer.AddOnce(this, &IAPButtonSpecialOffer::OnSpecialOffer);
            // Applying the present state lets an offer that is already running take over without
            // waiting for its next event. If several match, the last one in the list stays, as
            // each match replaces the one before.
            OnSpecialOffer(offer, offer->IsSpecialOffer());
        }
}

void IAPButtonSpecialOffer::LeaveOffers() {
    // The manager may be gone when the button is destroyed, and then there are no offers to leave.
    const Ref<IAPManager> shop = IAPManager::UnSafeInstance();
    if (!shop)
        return;
    for (const Ref<SpecialOfferBase>& offer : shop->GetSpecialOffers())
        if (offer)
            offer->OnNewOffer.Remove(this, &IAPButtonSpecialOffer::OnSpecialOffer);
}

void IAPButtonSpecialOffer::OnSpecialOffer(Ref<SpecialOfferBase> specialOffer, bool isSpecialOffer) {
    if (!specialOffer)
        return;
    const Ref<Products::IAPProduct> offered = specialOffer->GetProduct();
    // Only the offer that took over can end the takeover; the end of another one falls through and
    // changes nothing.
    if (currentSpecialOffer && specialOffer == currentSpecialOffer && (!isSpecialOffer || !offered)) {
        // The offer is over: back to the button's own product.
        currentSpecialOffer = nullptr;
        // currentSpecialOffer has to be null by now. SetButtonState below goes through
        // FollowOffers back into this method with the same offer, and with the field still set
        // this branch would repeat without end.
        product = defaultProduct;
        SetSpecialOfferInformation(false);
        SetButtonInfo();
        if (product)
            SetButtonState(!product->IsPurchased());
        return;
    }
    // Two empty groups do not count as a match. An offered product of group "coins" takes over a
    // button whose own product is in "coins", but only while the offer runs.
    if (offered && defaultProduct && !offered->productGroup.empty() &&
        offered->productGroup == defaultProduct->productGroup && isSpecialOffer) {
        currentSpecialOffer = specialOffer;
        product = offered;
        SetSpecialOfferInformation(true);
    }
}

void IAPButtonSpecialOffer::SetSpecialOfferInformation(bool isSpecialOffer) {
    Show(DiscountObject, isSpecialOffer);
    Show(TimerObject, isSpecialOffer);
    Show(DefaultPriceObject, isSpecialOffer);
    // Turning the offer off restores only the picture; the product and the texts are left to the
    // caller, as OnSpecialOffer does.
    if (!isSpecialOffer) {
        ShowSprite(defaultProduct);
        return;
    }
    // The caller sets currentSpecialOffer first, since the end time, the product and the discount
    // are all read from it.
    if (!currentSpecialOffer)
        return;
    const Ref<Products::IAPProduct> offered = currentSpecialOffer->GetProduct();
    OfferEndTime = EndOf(currentSpecialOffer);
    if (!offered)
        return;
    product = offered;
    SetInteractable(!offered->IsPurchased());
    SetButtonInfo();
    if (const auto* discount = dynamic_cast<const Products::ISpecialOffer*>(offered.Get()); discount && DiscountText)
        DiscountText->SetText(discount->Discount());
}

void IAPButtonSpecialOffer::ProductPurchase() {
    // The base step may turn the button on and so go through the offers, showing the extras again;
    // hiding them comes after it and has the last word.
    IAPButtonDefault::ProductPurchase();
    SetSpecialOfferInformation(false);
}

void IAPButtonSpecialOffer::SetButtonState(bool on) {
    const bool outer = !std::exchange(settingState, true);
    if (ProductPurchaseState == ButtonState::DisableObject)
        GetOwner().SetActive(on);
    else if (ProductPurchaseState == ButtonState::DisableInteractable)
        SetInteractable(on);
    // Cleared before FollowOffers, so the flag covers only the change of visibility or greying
    // above.
    if (outer)
        settingState = false;
    if (on) {
        FollowOffers();
        ListenToPurchases(true);
    } else {
        LeaveOffers();
        ListenToPurchases(false);
    }
}

void IAPButtonSpecialOffer::OnFrame() {
    if (TimerText && currentSpecialOffer)
        SetTimeText(CountDownText(OfferEndTime));
}

void IAPButtonSpecialOffer::SetTimeText(const std::string& time) {
    if (TimerText)
        TimerText->SetText(time);
}

}
