/*
 * Turns a shop product into a wheel prize: on waking it looks up ProductId and takes over the
 * product's title and picture, and on a win it runs the product's purchase handler directly, with
 * no call to BuyProduct.
 */
#include "meta/rewards/wheel/IAPObjectWheelItem.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Terms.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/IAPProduct.h"

using namespace engine;
using Taldorin::IAP::IAPManager;
using Taldorin::IAP::Products::DefaultProduct;

namespace Taldorin::SpinTheWheel {

void IAPObjectWheelItem::Describe(TypeBuilder<IAPObjectWheelItem>& type) {
    type.Base<WheelItemBase>();
    type.Field("ProductId", &IAPObjectWheelItem::ProductId);
    type.Field("Modifier", &IAPObjectWheelItem::Modifier);
}

// The title is set before the base wakes, because the base writes the label from ItemName, which
// may read singleItemName. An unknown product is logged and the sector keeps its own name and
// picture.
void IAPObjectWheelItem::OnWake() {
    if (const Ref<DefaultProduct> product = IAPManager::Instance().GetProduct<DefaultProduct>(ProductId)) {
        singleItemName = Translate(product->Titel);
        GetOwner().SetName(singleItemName + " " + GetOwner().Name());
        if (WinningItem && product->Sprite)
            if (const Ref<Image> image = WinningItem->GetOwner().Find<Image>())
                image->SetSprite(product->Sprite);
    } else
        LogError("{}: the shop has no product '{}'", LogName(), ProductId);
    WheelItemBase::OnWake();
}

void IAPObjectWheelItem::GetReward() {
    if (const Ref<Taldorin::IAP::Products::IAPProduct> product = IAPManager::Instance().GetProduct(ProductId))
        product->OnProductPurchase();
}

// A LocalisedID adds a translated suffix here, but replaces the title in ItemName.
std::string IAPObjectWheelItem::PopupMessage() const {
    return LocalisedID.empty() ? singleItemName : singleItemName + " " + Translate(LocalisedID);
}

std::string IAPObjectWheelItem::ItemName() const {
    return LocalisedID.empty() ? singleItemName : Translate(LocalisedID);
}

}
