/*
 * Draws one offer among those whose product is still unbought and hands it to the inherited
 * ShowOffer. The inherited OnEnabled calls SetSpecialOffer, so enabling the button draws again.
 */
#include "meta/shop/ui/IAPButtonRandomSpecialOffer.h"

#include "meta/shop/IAPManager.h"

using namespace engine;

namespace Taldorin::IAP::SpecialOffers::UI {

void IAPButtonRandomSpecialOffer::Describe(TypeBuilder<IAPButtonRandomSpecialOffer>& type) {
    type.Base<IAPButtonCurrentSpecialOffer>();
    type.Field("lastOffer", &IAPButtonRandomSpecialOffer::lastOffer);
}

void IAPButtonRandomSpecialOffer::OnWake() {
    IAPButtonDefault::OnWake();
}

void IAPButtonRandomSpecialOffer::OnDisabled() {
    IAPButtonCurrentSpecialOffer::OnDisabled();
    LeaveOffer();
}

void IAPButtonRandomSpecialOffer::SetSpecialOffer() {
    std::vector<Ref<SpecialOfferBase>> candidates;
    for (const Ref<SpecialOfferBase>& each : IAPManager::Instance().GetSpecialOffers())
        if (each)
            if (const Ref<Products::IAPProduct> offered = each->GetProduct(); offered && !offered->IsPurchased())
                candidates.push_back(each);
    // With nothing to draw, the former offer is shown again; if there was none, ShowOffer hides
    // the offer's object.
    if (candidates.empty()) {
        ShowOffer(offer);
        return;
    }
    const int count = static_cast<int>(candidates.size());
    int drawn = GetRandom().Range(0, count);
    // A single candidate has index 0, and with lastOffer at 0 the loop would never end. With three
    // candidates and lastOffer 1, it draws until 0 or 2 comes up.
    if (count >= 2) {
        while (drawn == lastOffer)
            drawn = GetRandom().Range(0, count);
        lastOffer = drawn;
    }
    ShowOffer(candidates[drawn]);
}

}
