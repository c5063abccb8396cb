#pragma once

#include "engine/base/Event.h"
#include "meta/shop/IAPProduct.h"

namespace Taldorin::IAP {
class IAPInfo;
}

namespace Taldorin::IAP::SpecialOffers {

/// A shop product put up for a limited time. The shop hands an offer its catalogue, sets it up once and steps it
/// every frame; the offer's buttons follow it through OnNewOffer.
class SpecialOfferBase : public engine::Asset, public IProduct {
public:
    /// The offer, and whether a countdown runs now.
    using OfferEventHandler = engine::Event<engine::Ref<SpecialOfferBase>, bool>;

    OfferEventHandler OnNewOffer;
    std::string id;
    /// Set by the shop before Initialize.
    engine::Ref<IAP::IAPInfo> IAPInfo;

    static void Describe(engine::TypeBuilder<SpecialOfferBase>& type);

    const std::string& ID() const override { return id; }
    void SetID(std::string value) override { id = std::move(value); }

    virtual bool IsSpecialOffer() const = 0;
    virtual void SetIsSpecialOffer(bool value) = 0;

    /// Called by the shop once a frame.
    virtual void Update() {}

    /// The product on offer now.
    virtual engine::Ref<Products::IAPProduct> GetProduct() = 0;
    template <class T>
    engine::Ref<T> GetProduct() {
        return GetProduct().template As<T>();
    }

    /// True when there is no list, or when each product of it is missing or bought: an empty list too.
    bool IsProductDisabled(const std::vector<std::string>* productIds) const;
    /// True when the catalogue has no such product, or it is bought.
    bool IsProductDisabled(const std::string& productId) const;

    void CallNewOfferEvent(engine::Ref<SpecialOfferBase> specialOffer, bool isSpecialOffer) const {
        OnNewOffer.Raise(specialOffer, isSpecialOffer);
    }

protected:
    /// The catalogue's product of that id, or none.
    engine::Ref<Products::IAPProduct> CatalogProduct(const std::string& productId) const;
};

}
