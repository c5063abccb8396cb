/*
 * Looks a product up by id in the shop's catalogue, and builds on that the check whether a
 * product, or a whole list of them, can no longer be offered.
 */
#include "meta/shop/offers/SpecialOfferBase.h"

#include "meta/shop/IAPInfo.h"

using namespace engine;

namespace Taldorin::IAP::SpecialOffers {

void SpecialOfferBase::Describe(TypeBuilder<SpecialOfferBase>& type) {
    type.Field("id", &SpecialOfferBase::id);
}

Ref<Products::IAPProduct> SpecialOfferBase::CatalogProduct(const std::string& productId) const {
    // Without a catalogue each lookup finds nothing, so IsProductDisabled counts each product as
    // disabled.
    if (!IAPInfo)
        return nullptr;
    for (const Ref<Products::IAPProduct>& each : IAPInfo->IAPProducts)
        if (each && each->ProductId == productId)
            return each;
    return nullptr;
}

bool SpecialOfferBase::IsProductDisabled(const std::vector<std::string>* productIds) const {
    if (!productIds)
        return true;
    return std::ranges::all_of(*productIds, [this](const std::string& each) { return IsProductDisabled(each); });
}

bool SpecialOfferBase::IsProductDisabled(const std::string& productId) const {
    const Ref<Products::IAPProduct> product = CatalogProduct(productId);
    return !product || product->IsPurchased();
}

}
