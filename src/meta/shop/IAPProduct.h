#pragma once

#include "core/types/GameEnums.h"
#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"
#include "meta/shop/IProduct.h"
#include "meta/shop/treasury/TreasureChest.h"

namespace engine {
class Sprite;
}

namespace Taldorin::IAP {

enum class Platform { Android, Iphone, WindowsPhone };

struct PlatformId {
    std::string Id;
    IAP::Platform Platform = IAP::Platform::Android;

    static void Describe(engine::TypeBuilder<PlatformId>& type);
};

/// The ids under which a product would be known to each store.
struct IAPIds {
    std::string GlobalId;
    std::vector<PlatformId> PlatformIds;

    static void Describe(engine::TypeBuilder<IAPIds>& type);

    IAP::Platform GetPlatform() const { return IAP::Platform::Android; }
};

}

namespace Taldorin::IAP::Products {

/// One product of the shop. Buying it grants what its kind grants and marks it bought; the products of one group
/// share that mark.
class IAPProduct : public engine::Asset, public IProduct {
public:
    std::string ProductId;
    std::string productGroup;
    std::string GlobalPlatformId;
    std::vector<PlatformId> platformIds;

    static void Describe(engine::TypeBuilder<IAPProduct>& type);

    const std::string& ID() const override { return ProductId; }
    void SetID(std::string value) override { ProductId = std::move(value); }
    const std::string& ProductGroup() const { return productGroup; }

    /// Kept in the plain preferences under "IAPProduct_" and the group, or the id without a group.
    virtual bool IsPurchased() const;
    virtual void SetIsPurchased(bool value);

    void Initialize() override {}

    /// The grant.
    virtual void ProductPurchase() = 0;
    virtual void FailPurchaseProductEvent(const std::string& /*errorMessage*/) {}

    /// Grants and marks the product without the shop, and without announcing it.
    void OnProductPurchase();
    void OnFailPurchaseProductEvent(const std::string& errorMessage) { FailPurchaseProductEvent(errorMessage); }

private:
    std::string SaveKey() const;
};

/// A product that the shop can list, with its title, price, picture and description.
class DefaultProduct : public IAPProduct {
public:
    struct LocalizationSettings {
        bool UseLocalizedTitel = true;
        bool UseLocalizedPrice = true;
        bool UseLocalizedDescription = true;

        static void Describe(engine::TypeBuilder<LocalizationSettings>& type);
    };

    bool ShowUI = false;
    LocalizationSettings localisationSettings;
    std::string Titel;
    float Price = 0;
    engine::Ref<engine::Sprite> Sprite;
    std::string Description;

    static void Describe(engine::TypeBuilder<DefaultProduct>& type);

    const LocalizationSettings& LocalisationSettings() const { return localisationSettings; }
    void ProductPurchase() override {}
};

/// Buying anything switches adverts off, so this grants nothing of its own.
class NoAdsProduct : public DefaultProduct {
public:
    static void Describe(engine::TypeBuilder<NoAdsProduct>& type);
};

/// What a special offer's button shows as its discount.
class ISpecialOffer {
public:
    virtual std::string Discount() const = 0;

protected:
    ~ISpecialOffer() = default;
};

class SpecialOfferProduct : public DefaultProduct, public ISpecialOffer {
public:
    std::string discount;

    static void Describe(engine::TypeBuilder<SpecialOfferProduct>& type);

    std::string Discount() const override { return discount; }
};

}

namespace Taldorin::MiniGames::Treasury {
class TreasureItem;
class TreasuryItemsData;
}

namespace Keelward::IAP {

using Taldorin::IAP::Products::DefaultProduct;

class HardCurrencyProduct : public DefaultProduct {
public:
    int Amount = 0;

    static void Describe(engine::TypeBuilder<HardCurrencyProduct>& type);
    void ProductPurchase() override;
};

class SoftCurrencyProduct : public DefaultProduct {
public:
    int Amount = 0;

    static void Describe(engine::TypeBuilder<SoftCurrencyProduct>& type);
    void ProductPurchase() override;
};

/// Gold, of which the running total bought this way is kept. It can name a chest that comes with it, for a screen
/// of chests to give.
class IAPCurrencyProduct : public DefaultProduct {
public:
    std::string DiscountUIText;
    int Amount = 0;
    engine::Ref<Taldorin::MiniGames::Treasury::TreasuryItemsData> TreasuryItemsData;
    /// The kind of chest in the catalogue of chests, or -1 for none.
    int FreeChestIndex = -1;
    Taldorin::MiniGames::Treasury::TreasureInfoSaveData curInfo;
    std::vector<engine::Ref<Taldorin::MiniGames::Treasury::TreasureItem>> curRewards;

    static void Describe(engine::TypeBuilder<IAPCurrencyProduct>& type);
    void ProductPurchase() override;
};

/// A vehicle, given fully upgraded.
class ShipProduct : public DefaultProduct, public Taldorin::IAP::Products::ISpecialOffer {
public:
    std::string ShipName;

    static void Describe(engine::TypeBuilder<ShipProduct>& type);
    void ProductPurchase() override;
    std::string Discount() const override { return "50%"; }
};

/// Both currencies and charges of special powers at once.
class StarterPackProduct : public DefaultProduct {
public:
    struct SpecialPowerItem {
        ::SpecialType SpecialType = ::SpecialType::Repair;
        int Amount = 0;

        static void Describe(engine::TypeBuilder<SpecialPowerItem>& type);
    };

    int HardCurrency = 0;
    int SoftCurrency = 0;
    std::vector<SpecialPowerItem> SpecialPowerItems;

    static void Describe(engine::TypeBuilder<StarterPackProduct>& type);
    void ProductPurchase() override;
};

}
