/*
 * Looks up products and offers in the catalogue and turns a request to buy into a grant, a mark
 * and an event. A request by id becomes one by index, and a valid one ends in ProductPurchase; an
 * unknown id or index ends in FailPurchaseProduct. Lookups reach the catalogue through
 * IAPProductsData. Ini sets up the special offers, and OnFrame then steps them.
 */
#include "meta/shop/IAPManager.h"

#include "core/utility/UtilityFunctions.h"

using namespace engine;
using Taldorin::Utility::UtilityFunctions;

namespace Taldorin::IAP {

using Products::IAPProduct;

void IAPInfo::Describe(TypeBuilder<IAPInfo>& type) {
    type.Field("IAPProducts", &IAPInfo::IAPProducts);
    type.Field("ShowDebugLogs", &IAPInfo::ShowDebugLogs);
    type.Field("SpecialOffers", &IAPInfo::SpecialOffers);
    type.Field("TestMode", &IAPInfo::TestMode);
}

void IAPManager::Describe(TypeBuilder<IAPManager>& type) {
    type.Method("RestorePurchases", &IAPManager::RestorePurchases);
}

void IAPManager::Ini() {
    InitializeSpecialOffer();
}

void IAPManager::InitializeSpecialOffer() {
    IAPInfo& catalog = IAPProductsData();
    for (const Ref<SpecialOffers::SpecialOfferBase>& offer : catalog.SpecialOffers)
        if (offer) {
            // The catalogue goes in before Initialize, because setting up an offer can already
            // choose a product; DailyOffer::GetProduct gives none without it.
            offer->IAPInfo = catalog;
            offer->Initialize();
        }
}

void IAPManager::OnFrame() {
    for (const Ref<SpecialOffers::SpecialOfferBase>& offer : IAPProductsData().SpecialOffers)
        if (offer)
            offer->Update();
}

Ref<SpecialOffers::SpecialOfferBase> IAPManager::GetSpecialOffer(const std::string& id) {
    for (const Ref<SpecialOffers::SpecialOfferBase>& each : GetSpecialOffers())
        if (each && each->id == id)
            return each;
    return nullptr;
}

IAPInfo& IAPManager::IAPProductsData() {
    if (!iapInfo)
        iapInfo = UtilityFunctions::GetAsset<IAPInfo>(CatalogPath);
    if (iapInfo)
        return *iapInfo;
    // A lookup that found nothing is not remembered, so the next call tries the content again. The
    // empty catalogue is a member because callers keep references into what is returned.
    if (!emptyInfo)
        emptyInfo = std::make_unique<IAPInfo>();
    return *emptyInfo;
}

Ref<IAPProduct> IAPManager::GetProduct(const std::string& id) {
    for (const Ref<IAPProduct>& each : GetAllProducts())
        if (each && each->ProductId == id)
            return each;
    return nullptr;
}

std::vector<Ref<IAPProduct>> IAPManager::GetProductGroup(const std::string& group) {
    std::vector<Ref<IAPProduct>> found;
    for (const Ref<IAPProduct>& each : GetAllProducts())
        if (each && each->productGroup == group)
            found.push_back(each);
    return found;
}

void IAPManager::BuyProduct(const std::string& productId) {
    const auto& products = GetAllProducts();
    for (size_t index = 0; index < products.size(); ++index)
        if (products[index] && products[index]->ProductId == productId) {
            // The cast picks the overload by index, which makes its own checks before it buys.
            BuyProduct(static_cast<int>(index));
            return;
        }
    FailPurchaseProduct("ProcessPurchase: FAIL. Unrecognized product name: " + productId, nullptr);
}

void IAPManager::BuyProduct(int index) {
    const auto& products = GetAllProducts();
    if (index < 0 || index >= static_cast<int>(products.size()) || !products[index]) {
        FailPurchaseProduct("ProcessPurchase: FAIL. Unrecognized product index: " + std::to_string(index), nullptr);
        return;
    }
    ProductPurchase(*products[index]);
}

// An empty reference is passed over without a failure event, unlike an unknown id or index.
void IAPManager::BuyProduct(Ref<IAPProduct> product) {
    if (product)
        ProductPurchase(*product);
}

void IAPManager::ProductPurchase(IAPProduct& product) {
    if (IAPProductsData().ShowDebugLogs)
        LogInfo("-------- Purchasing product: {} --------", product.GlobalPlatformId);
    // Grant, mark, then announce: a listener of OnPurchase finds the product already granted and
    // marked. The mark is not tested first, so buying the same product again grants it again.
    product.ProductPurchase();
    product.SetIsPurchased(true);
    OnPurchase.Raise(product);
}

void IAPManager::FailPurchaseProduct(const std::string& errorMessage, Ref<IAPProduct> product) {
    if (IAPProductsData().ShowDebugLogs) {
        if (product)
            LogInfo("--- FailPurchaseProduct:{} product: {} --------", errorMessage, product->GlobalPlatformId);
        else
            LogInfo("--- FailPurchaseProduct:{}--------", errorMessage);
    }
    if (product)
        product->OnFailPurchaseProductEvent(errorMessage);
    OnFail.Raise(errorMessage, product);
}

void IAPManager::InitializeFail(const std::string& errorMessage) {
    // The warning is logged whatever ShowDebugLogs says, and listeners get the bare message, which
    // may be empty.
    LogWarning("{}", errorMessage.empty() ? std::string("In App Purchase initialize failed")
                                          : "Initialize failed. FailureReason:" + errorMessage);
    OnInitializeFail.Raise(errorMessage);
}

}
