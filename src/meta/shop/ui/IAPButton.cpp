/*
 * Ties a scene button to one shop product. Choosing a product leads through ProductChosen to
 * SetButtonState, which also starts or stops listening to the manager's purchases. A click runs
 * from OnPointerClick through OnClick to a rewarded video, whose callback asks the manager to buy.
 * OnProductPurchase hears of purchases and passes on only those of the button's own product.
 */
#include "meta/shop/ui/IAPButton.h"

#include "core/host/HX_RewardManager.h"
#include "engine/scene/SceneObject.h"
#include "flow/buttons/UIButton.h"
#include "meta/shop/IAPManager.h"

using namespace engine;

namespace Taldorin::IAP::UI {

void IAPButton::Describe(TypeBuilder<IAPButton>& type) {
    type.Field("ProductId", &IAPButton::ProductId);
    type.Field("ProductPurchaseState", &IAPButton::ProductPurchaseState);
    type.Method("OnClick", &IAPButton::OnClick);
    type.Method("BuyTank_CallBack", &IAPButton::BuyTank_CallBack);
}

void IAPButton::OnWake() {
    if (!product)
        SetProduct(ProductId);
}

void IAPButton::OnDestroyed() {
    ListenToPurchases(false);
}

void IAPButton::ListenToPurchases(bool on) {
    // Turning off takes an instance that may be null, so a button destroyed when there is no
    // manager just returns.
    const Ref<IAPManager> shop = on ? Ref<IAPManager>(IAPManager::Instance()) : IAPManager::UnSafeInstance();
    if (!shop)
        return;
    if (on)
        shop->OnPurchase.AddOnce(this, &IAPButton::OnProductPurchase);
    else
        shop->OnPurchase.Remove(this, &IAPButton::OnProductPurchase);
}

void IAPButton::SetProduct(const std::string& id) {
    if (product)
        SetButtonState(false);
    ProductId = id;
    if (id.empty())
        return;
    product = IAPManager::Instance().GetProduct(id);
    ProductChosen();
}

void IAPButton::SetProduct(Ref<Products::IAPProduct> value) {
    if (product)
        SetButtonState(false);
    if (!value)
        return;
    product = value;
    ProductId = value->ProductId;
    ProductChosen();
}

void IAPButton::ProductChosen() {
    if (product)
        SetButtonState(!product->IsPurchased());
}

void IAPButton::SetButtonState(bool on) {
    // DisableInteractable changes nothing at this level; IAPButtonDefault overrides the method to
    // grey the button.
    if (ProductPurchaseState == ButtonState::DisableObject)
        GetOwner().SetActive(on);
    ListenToPurchases(on);
}

void IAPButton::OnProductPurchase(Ref<Products::IAPProduct> purchased) {
    if (purchased && purchased == product)
        ProductPurchase();
}

void IAPButton::OnPointerClick(const PointerEvent& /*pointer*/) {
    // A button of the toolkit on the same object says whether the click counts.
    if (const Ref<Taldorin::UI::UIButton> button = GetOwner().Find<Taldorin::UI::UIButton>();
        button && !button->Interactable())
        return;
    OnClick();
}

void IAPButton::OnClick() {
    // A bought product stops the click unless the state is None, where the video plays and the
    // product can be bought again.
    if (!product || (product->IsPurchased() && ProductPurchaseState != ButtonState::None))
        return;
    HX_RewardManager::ShowVideo(Action(this, &IAPButton::BuyTank_CallBack));
}

void IAPButton::BuyTank_CallBack() {
    // Checked again because this runs when the host calls back, and the field may have changed
    // since the click.
    if (product)
        IAPManager::Instance().BuyProduct(product->ProductId);
}

}
