/*
 * Listens to the shop's purchase and failure events and answers them with message boxes.
 * IAPMessage joins both events on its first frame and leaves them when destroyed, so purchases
 * made outside that span show nothing. The restore button passes its click straight to the shop.
 */
#include "meta/shop/IAPMessage.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Terms.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"
#include "flow/menus/MenuManager.h"
#include "meta/shop/IAPManager.h"

using namespace engine;
using Taldorin::UI::MenuManager;
using Taldorin::UI::MessageType;

namespace Taldorin::IAP::UI {

void IAPMessage::Describe(TypeBuilder<IAPMessage>& type) {
    type.Field("SuccessTitle", &IAPMessage::SuccessTitle);
}

void IAPMessage::OnFirstFrame() {
    IAPManager& shop = IAPManager::Instance();
    shop.OnPurchase.Add(this, &IAPMessage::ProductPurchase);
    shop.OnFail.Add(this, &IAPMessage::FailPurchaseProduct);
}

void IAPMessage::OnDestroyed() {
    // The shop may be gone before this component is, so it is asked for in a way that can give
    // none.
    if (const Ref<IAPManager> shop = IAPManager::UnSafeInstance()) {
        shop->OnPurchase.Remove(this, &IAPMessage::ProductPurchase);
        shop->OnFail.Remove(this, &IAPMessage::FailPurchaseProduct);
    }
}

void IAPMessage::ProductPurchase(Ref<Products::IAPProduct> /*product*/) {
    if (const Ref<MenuManager> menus = MenuManager::Instance()) {
        const std::string& text = Translate("Messages/Purchase Success Text");
        menus->MessageBox(text.empty() ? std::string("Successfully purchased product ") : text, Translate(SuccessTitle),
                          MessageType::Okay);
    }
    // Outside the test for menus, so adverts go off even when no message can be shown.
    // IAPProduct::OnProductPurchase raises no event and so does not lead here.
    Account::Instance().SetCanShowAd(false);
}

void IAPMessage::FailPurchaseProduct(const std::string& errorMessage, Ref<Products::IAPProduct> /*product*/) {
    if (const Ref<MenuManager> menus = MenuManager::Instance())
        menus->MessageBox(errorMessage, "IAP Error", MessageType::Okay);
}

void IAPButtonRestorePurchases::Describe(TypeBuilder<IAPButtonRestorePurchases>& type) {
    type.Field("DisableIfNotIOS", &IAPButtonRestorePurchases::DisableIfNotIOS);
    type.Field("Button", &IAPButtonRestorePurchases::Button);
}

void IAPButtonRestorePurchases::OnFirstFrame() {
    if (!Button)
        Button = GetOwner().Find<Taldorin::UI::UIButton>();
    if (Button)
        Button->onClick.Add(this, [] { IAPManager::Instance().RestorePurchases(); });
    // The flag alone decides, and no platform is asked. The click is wired first, so the button
    // works if the object is shown later.
    if (DisableIfNotIOS)
        GetOwner().SetActive(false);
}

}
