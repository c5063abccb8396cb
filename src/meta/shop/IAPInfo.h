/*
 * Holds the lists of products and special offers that the shop reads; IAPManager searches them in
 * order, so the first match of an id wins.
 */
#pragma once

#include "meta/shop/IAPProduct.h"
#include "meta/shop/offers/SpecialOfferBase.h"

namespace Taldorin::IAP {

/// The shop's catalogue.
class IAPInfo : public engine::Asset {
public:
    static constexpr const char* FileName = "IAP";

    std::vector<engine::Ref<Products::IAPProduct>> IAPProducts;
    std::vector<engine::Ref<SpecialOffers::SpecialOfferBase>> SpecialOffers;
    bool ShowDebugLogs = false;
    bool TestMode = false;

    static void Describe(engine::TypeBuilder<IAPInfo>& type);
};

}
