/*
 * Runs the wheel on bought spins. BuySpins maps a pack size to a product, Purchase subscribes to
 * the shop and asks for it, and OnPurchase adds the spins once the matching product comes back.
 * The count is stored under this class's own key, while the drawn prize and the free-spin time use
 * the base's keys and so are shared with the free wheel.
 */
#include "meta/rewards/wheel/PaidSpin.h"

#include "core/storage/SecurePlayerPrefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/text/Terms.h"
#include "meta/rewards/wheel/WheelItemBase.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/IAPProduct.h"

using namespace engine;
using Taldorin::IAP::IAPManager;

namespace {

/// The shop's product of each pack size.
const char* PackProduct(int amount) {
    switch (amount) {
    case 1: return "IAPSpinPack1";
    case 3: return "IAPSpinPack2";
    case 5: return "IAPSpinPack3";
    default: return nullptr;
    }
}

}

void PaidSpin::Describe(TypeBuilder<PaidSpin>& type) {
    type.Base<DailySpin>();
    type.Method("BuySpins", &PaidSpin::BuySpins);
}

// The flag is ignored: the base is told to leave the count alone, and SaveSpin then writes it
// exactly once.
void PaidSpin::Save(bool /*doSaveSpin*/) {
    SpinTheWheelBase::Save(false);
    SaveSpin();
}

void PaidSpin::Load(bool /*doLoadSpin*/) {
    SpinTheWheelBase::Load(false);
    LoadSpin();
}

void PaidSpin::SaveSpin() {
    SecurePlayerPrefs::SetInt(SpinCountKey, spinCount);
}

void PaidSpin::LoadSpin() {
    spinCount = SecurePlayerPrefs::GetInt(SpinCountKey, 0);
}

void PaidSpin::OnEnabled() {
    DailySpin::OnEnabled();
    if (SpinEffect)
        SpinEffect->SetActive(true);
}

void PaidSpin::OnDisabled() {
    DailySpin::OnDisabled();
    StopListening();
}

void PaidSpin::SpinWheel() {
    if (SpinEffect)
        SpinEffect->SetActive(true);
    DailySpin::SpinWheel();
}

void PaidSpin::OnSpinWheelComplete() {
    ShowPrize();
    const Ref<Taldorin::SpinTheWheel::WheelItemBase> prize = WheelItems.at(static_cast<size_t>(CurrentItem));
    // ItemName gives the stored name or its translation, depending on LocalisedID, so both forms
    // are compared.
    if (prize->ItemName() == ChestName || prize->ItemName() == Translate(ChestTerm))
        // Held by the prize, so that it is granted even when the screen closes first.
        Tweens::CallAfter(*prize, ChestDelay, [prize] {
            if (prize)
                prize->GetReward();
        }).InRealTime();
    else
        prize->GetReward();
    FinishSpin();
}

void PaidSpin::BuySpins(int amount) {
    const char* product = PackProduct(amount);
    if (!product)
        return;
    // OnPurchase adds this amount, so it is set before the purchase starts.
    IAPspinBuyAmount = amount;
    if (SpinEffect)
        SpinEffect->SetActive(false);
    Purchase(product);
}

void PaidSpin::Purchase(const std::string& productId) {
    IAPManager& shop = IAPManager::Instance();
    productToBuy = productId;
    // Drops the handlers of an earlier request, so that one purchase does not add its spins twice.
    StopListening();
    shop.OnPurchase.Add(this, &PaidSpin::OnPurchase);
    shop.OnInitializeFail.Add(this, &PaidSpin::OnPurchaseFailed);
    shop.BuyProduct(productId);
}

void PaidSpin::OnPurchase(Ref<Taldorin::IAP::Products::IAPProduct> product) {
    // Other products bought meanwhile are ignored and listening goes on.
    if (!product || product->ID() != productToBuy)
        return;
    StopListening();
    SetSpinCount(spinCount + IAPspinBuyAmount);
    Save(true);
}

void PaidSpin::OnPurchaseFailed(std::string /*reason*/) {
    StopListening();
}

void PaidSpin::StopListening() {
    // With no shop there is nothing to remove, so disabling the screen still works.
    if (const Ref<IAPManager> shop = IAPManager::UnSafeInstance()) {
        shop->OnPurchase.Remove(this, &PaidSpin::OnPurchase);
        shop->OnInitializeFail.Remove(this, &PaidSpin::OnPurchaseFailed);
    }
}
