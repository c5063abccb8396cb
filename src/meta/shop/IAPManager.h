#pragma once

#include "core/base/Singleton.h"
#include "engine/base/Event.h"
#include "meta/shop/IAPInfo.h"

namespace Taldorin::IAP {

/// The shop: it finds the catalogue's products, grants them and says so. There is no store and no payment; what
/// asks for a product decides when it is earned.
class IAPManager : public Singleton<IAPManager> {
public:
    /// Where the catalogue lies in the content.
    static constexpr const char* CatalogPath = "Taldorin/IAP";

    using OnProductPurchaseEvent = engine::Event<engine::Ref<Products::IAPProduct>>;
    /// The reason, and the product when there is one.
    using OnFailPurchaseProductEvent = engine::Event<std::string, engine::Ref<Products::IAPProduct>>;
    using OnInitializeFailEvent = engine::Event<std::string>;

    OnProductPurchaseEvent OnPurchase;
    OnFailPurchaseProductEvent OnFail;
    OnInitializeFailEvent OnInitializeFail;

    static void Describe(engine::TypeBuilder<IAPManager>& type);

    /// Loaded on first use; an empty catalogue when the content has none.
    IAPInfo& IAPProductsData();
    void SetIAPProductsData(engine::Ref<IAPInfo> value) { iapInfo = value; }

    engine::Ref<Products::IAPProduct> GetProduct(const std::string& id);
    template <class T>
    engine::Ref<T> GetProduct(const std::string& id) {
        return GetProduct(id).template As<T>();
    }
    std::vector<engine::Ref<Products::IAPProduct>> GetProductGroup(const std::string& group);
    const std::vector<engine::Ref<Products::IAPProduct>>& GetAllProducts() { return IAPProductsData().IAPProducts; }
    const std::vector<engine::Ref<Products::IAPProduct>>& GetIAPProducts() { return GetAllProducts(); }

    /// The products of exactly that kind, not of kinds derived from it.
    template <class T>
    std::vector<engine::Ref<T>> GetIAPProducts() {
        std::vector<engine::Ref<T>> found;
        for (const engine::Ref<Products::IAPProduct>& each : GetAllProducts())
            if (each && typeid(*each) == typeid(T))
                found.push_back(each.template As<T>());
        return found;
    }

    /// The first offer of that id, or none.
    engine::Ref<SpecialOffers::SpecialOfferBase> GetSpecialOffer(const std::string& id);
    template <class T>
    engine::Ref<T> GetSpecialOffer(const std::string& id) {
        return GetSpecialOffer(id).template As<T>();
    }
    const std::vector<engine::Ref<SpecialOffers::SpecialOfferBase>>& GetSpecialOffers() {
        return IAPProductsData().SpecialOffers;
    }
    /// The offers of exactly that kind.
    template <class T>
    std::vector<engine::Ref<T>> GetSpecialOffers() {
        std::vector<engine::Ref<T>> found;
        for (const engine::Ref<SpecialOffers::SpecialOfferBase>& each : GetSpecialOffers())
            if (each && typeid(*each) == typeid(T))
                found.push_back(each.template As<T>());
        return found;
    }

    void BuyProduct(const std::string& productId);
    void BuyProduct(int index);
    void BuyProduct(engine::Ref<Products::IAPProduct> product);
    void RestorePurchases() {}

    /// Hands every offer the catalogue and sets it up, in the catalogue's order.
    virtual void InitializeSpecialOffer();

    virtual void ProductPurchase(Products::IAPProduct& product);
    virtual void FailPurchaseProduct(const std::string& errorMessage, engine::Ref<Products::IAPProduct> product);
    virtual void InitializeFail(const std::string& errorMessage);

protected:
    void Ini() override;
    /// Steps every offer.
    void OnFrame() override;
    virtual void InitializePurchasing() {}

private:
    engine::Ref<IAPInfo> iapInfo;
    std::unique_ptr<IAPInfo> emptyInfo;
};

}
