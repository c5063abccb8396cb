/*
 * Adds the component and data types of the garage, customization, shop, treasury and time tools to
 * the type registry, and hands the rewards and the gem mine to registration functions of their
 * own. It is one straight run of calls that keeps no state. The using directives between the calls
 * open the namespaces that the type names below them need.
 */
#include "meta/MetaTypes.h"

#include "engine/content/TypeRegistry.h"
#include "meta/garage/CommanderBase.h"
#include "meta/garage/CommanderUI.h"
#include "meta/garage/CurrentCommanderUI.h"
#include "meta/garage/GarageMenu.h"
#include "meta/garage/GaragePlayer.h"
#include "meta/garage/ShipStatsUI.h"
#include "meta/garage/UpgradeItemUI.h"
#include "meta/garage/customization/CostumizationButtonsUI.h"
#include "meta/garage/customization/FlagsUI.h"
#include "meta/garage/customization/SkinItem.h"
#include "meta/garage/customization/SkinUI.h"
#include "meta/garage/customization/WeaponsUI.h"
#include "meta/garage/widgets/CurrentShipUI.h"
#include "meta/garage/widgets/CurrentWeaponUI.h"
#include "meta/garage/widgets/FreeMoneyButton.h"
#include "meta/garage/widgets/IAPShopButton.h"
#include "meta/garage/widgets/IAPSpecialButton.h"
#include "meta/garage/widgets/ItemPriceUI.h"
#include "meta/garage/widgets/PurchaseSpecialPower.h"
#include "meta/gem_mine/GemMineTypes.h"
#include "meta/rewards/RewardTypes.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/IAPMessage.h"
#include "meta/shop/offers/DailyOffer.h"
#include "meta/shop/treasury/GemTreasure.h"
#include "meta/shop/treasury/GoldTreasure.h"
#include "meta/shop/treasury/TreasuryItemsData.h"
#include "meta/shop/ui/IAPButtonRandomSpecialOffer.h"
#include "meta/shop/ui/IAPButtonSpecialOffer.h"
#include "meta/shop/ui/IAPLoadUITemplates.h"
#include "meta/time/ProtectedTime.h"
#include "meta/time/ServerTimeTool.h"

// A new type in these areas needs its header included above and its name in one of these lists. A
// using directive works from its own line to the end of the function, so a type that relies on one
// has to be listed below it.
void RegisterMetaTypes(engine::TypeRegistry& types) {
    using namespace Taldorin::TimeTools;
    types.Add<ProtectedTime, ServerTimeTool>();
    // The carousel template is listed in the form made for GaragePlayer, because GarageMenu names
    // exactly that form as its base when it describes itself. CommanderBase is listed for the same
    // reason: both commander cards describe it as their base.
    types.Add<GaragePlayer, Taldorin::Garage::ItemSelect<GaragePlayer>, Taldorin::Garage::GarageMenu, ShipStatsUI,
              UpgradeItemUI, CommanderBase, CommanderUI, CurrentCommanderUI, CostumizationButtonsUI>();
    using namespace Taldorin::Customization;
    types.Add<SkinItem, CustomizationUI, FlagsUI, SkinUI, WeaponsUI>();
    types.Add<CurrentShipUI, CurrentWeaponUI, ItemPriceUI, PurchaseSpecialPower, FreeMoneyButton, IAPShopButton,
              IAPSpecialButton>();
    RegisterRewardTypes(types);
    RegisterGemMineTypes(types);
    using namespace Taldorin::IAP;
    using namespace Taldorin::IAP::Products;
    using namespace Keelward::IAP;
    // Products are listed beside the manager, and the buttons that sell them follow in the next
    // call.
    types.Add<IAPManager, IAPInfo, UI::IAPMessage, UI::IAPButtonRestorePurchases, DefaultProduct, NoAdsProduct,
              SpecialOfferProduct, HardCurrencyProduct, SoftCurrencyProduct, IAPCurrencyProduct, ShipProduct,
              StarterPackProduct>();
    types.Add<UI::IAPButton, UI::IAPButtonDefault, UI::IAPLoadUITemplates, SpecialOffers::DailyOffer,
              SpecialOffers::UI::IAPButtonSpecialOffer, SpecialOffers::UI::IAPButtonCurrentSpecialOffer,
              SpecialOffers::UI::IAPButtonRandomSpecialOffer>();
    using namespace Taldorin::MiniGames::Treasury;
    types.Add<TreasuryItemsData, GoldTreasure, GemTreasure>();
}
