/*
 * Keeps a button in step with one special offer. On enabling, SetSpecialOffer finds the offer by
 * ProductId, and ShowOffer subscribes to it and calls SetButtonInformation at once; later changes
 * of the offer arrive at the same method. That method takes over the offer's product, decides what
 * is visible and stores the end time that OnFrame counts down to. The inherited settingState keeps
 * an enable or disable caused by SetButtonState from touching the subscription.
 */
#include "meta/shop/ui/IAPButtonCurrentSpecialOffer.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/offers/DailyOffer.h"

using namespace engine;
using Taldorin::IAP::Products::DefaultProduct;

namespace Taldorin::IAP::SpecialOffers::UI {

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}

void IAPButtonCurrentSpecialOffer::Describe(TypeBuilder<IAPButtonCurrentSpecialOffer>& type) {
    type.Base<IAPButtonDefault>();
    type.Field("ShowDefaultOffer", &IAPButtonCurrentSpecialOffer::ShowDefaultOffer);
    type.Field("OldPriceText", &IAPButtonCurrentSpecialOffer::OldPriceText);
    type.Field("OldPriceObject", &IAPButtonCurrentSpecialOffer::OldPriceObject);
    type.Field("TimerText", &IAPButtonCurrentSpecialOffer::TimerText);
    type.Field("TimerObject", &IAPButtonCurrentSpecialOffer::TimerObject);
    type.Field("DiscountText", &IAPButtonCurrentSpecialOffer::DiscountText);
    type.Field("DiscountObject", &IAPButtonCurrentSpecialOffer::DiscountObject);
    type.Field("SpecialOfferObject", &IAPButtonCurrentSpecialOffer::SpecialOfferObject);
    type.Method("SetSpecialOffer", &IAPButtonCurrentSpecialOffer::SetSpecialOffer);
}

void IAPButtonCurrentSpecialOffer::OnEnabled() {
    IAPButtonDefault::OnEnabled();
    if (!settingState)
        SetSpecialOffer();
}

void IAPButtonCurrentSpecialOffer::OnDisabled() {
    IAPButtonDefault::OnDisabled();
    if (!settingState)
        LeaveOffer();
}

void IAPButtonCurrentSpecialOffer::OnDestroyed() {
    IAPButtonDefault::OnDestroyed();
    LeaveOffer();
}

void IAPButtonCurrentSpecialOffer::LeaveOffer() {
    // The reference itself is kept, so the next enabling can subscribe to the same offer without
    // another lookup.
    if (offer)
        offer->OnNewOffer.Remove(this, &IAPButtonCurrentSpecialOffer::SetButtonInformation);
}

void IAPButtonCurrentSpecialOffer::SetSpecialOffer() {
    if (!offer)
        offer = IAPManager::Instance().GetSpecialOffer(ProductId);
    ShowOffer(offer);
}

void IAPButtonCurrentSpecialOffer::ShowOffer(Ref<SpecialOfferBase> specialOffer) {
    // The old offer must be left before the field is overwritten, or it would go on calling this
    // button.
    if (specialOffer != offer)
        LeaveOffer();
    offer = specialOffer;
    if (!offer) {
        Show(SpecialOfferObject, false);
        return;
    }
    offer->OnNewOffer.AddOnce(this, &IAPButtonCurrentSpecialOffer::SetButtonInformation);
    SetButtonInformation(offer, offer->IsSpecialOffer());
}

void IAPButtonCurrentSpecialOffer::SetButtonInformation(Ref<SpecialOfferBase> specialOffer, bool isSpecialOffer) {
    if (!specialOffer)
        return;
    // ProductId is not changed along with the product, as it is the key by which SetSpecialOffer
    // finds the offer.
    product = specialOffer->GetProduct();
    if (product)
        SetButtonInfo();
    // With ShowDefaultOffer the button's state is left alone and only the extras come and go with
    // the offer. Without it the button itself is on only while the offer runs and its product is
    // unbought; a null product also turns it off.
    if (ShowDefaultOffer) {
        Show(DiscountObject, isSpecialOffer);
        Show(TimerObject, isSpecialOffer);
        Show(OldPriceObject, isSpecialOffer);
    } else {
        Show(DiscountObject, true);
        Show(TimerObject, true);
        SetButtonState(isSpecialOffer && product && !product->IsPurchased());
        if (!isSpecialOffer)
            return;
    }
    if (!product) {
        Show(SpecialOfferObject, false);
        return;
    }
    if (const Ref<DailyOffer> daily = specialOffer.As<DailyOffer>())
        OfferEndTime = daily->GetEndTime();
    if (const auto* discount = dynamic_cast<const Products::ISpecialOffer*>(product.Get()); discount && DiscountText)
        DiscountText->SetText(discount->Discount());
}

void IAPButtonCurrentSpecialOffer::SetButtonState(bool on) {
    // The exchange returns the former flag. The outermost call gets false and so clears the flag
    // at the end; a call nested inside SetActive gets true and leaves the clearing to the outer
    // one.
    const bool outer = !std::exchange(settingState, true);
    switch (ProductPurchaseState) {
    case ButtonState::DisableObject:
        SetInteractable(on);
        // Unlike IAPButtonDefault, this hides the offer's object and not the button's own.
        if (SpecialOfferObject)
            SpecialOfferObject->SetActive(on);
        else
            LogWarning("{}: there is no special-offer object to show or hide", LogName());
        break;
    case ButtonState::DisableInteractable: SetInteractable(on); break;
    case ButtonState::None: break;
    }
    if (outer)
        settingState = false;
    ListenToPurchases(on);
}

void IAPButtonCurrentSpecialOffer::OnFrame() {
    if (TimerText)
        TimerText->SetText(CountDownText(OfferEndTime));
}

Ref<DefaultProduct> IAPButtonCurrentSpecialOffer::GetMostExpensiveIAP(const std::string& group) {
    // Only a strictly higher price replaces the one held, so the first of equals wins: prices 0,
    // 5, 9, 9 give the first 9. The result is null when no product has a price above 0.
    Ref<DefaultProduct> dearest;
    for (const Ref<Products::IAPProduct>& each : IAPManager::Instance().GetProductGroup(group))
        if (const Ref<DefaultProduct> listed = each.As<DefaultProduct>();
            listed && listed->Price > 0 && (!dearest || listed->Price > dearest->Price))
            dearest = listed;
    return dearest;
}

}
