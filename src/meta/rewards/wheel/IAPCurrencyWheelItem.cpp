/*
 * Pays hard currency in an amount that SetValue works out from a price and keeps between 1 and a
 * cap.
 */
#include "meta/rewards/wheel/IAPCurrencyWheelItem.h"

#include "flow/account/Account.h"

namespace Taldorin::SpinTheWheel {

namespace {

constexpr float MaxPerModifier = 25;

}

void IAPCurrencyWheelItem::Describe(engine::TypeBuilder<IAPCurrencyWheelItem>& type) {
    type.Base<WheelItemBase>();
    type.Field("Amount", &IAPCurrencyWheelItem::Amount);
    type.Field("Modifier", &IAPCurrencyWheelItem::Modifier);
    type.Field("MaxAmount", &IAPCurrencyWheelItem::MaxAmount);
}

void IAPCurrencyWheelItem::GetReward() {
    Account& account = Account::Instance();
    account.SetHardCurrency(account.HardCurrency() + Amount);
}

void IAPCurrencyWheelItem::SetValue(float value) {
    // -1 means no cap yet; the first call derives one and keeps it.
    if (MaxAmount == -1)
        MaxAmount = static_cast<int>(Modifier * MaxPerModifier);
    // Modifier 2 gives a cap of 50: value 499 makes 9.98, so 10; value 5000 makes 100, cut to 50.
    Amount = std::clamp(static_cast<int>(std::nearbyint(Modifier * value / 100)), 1, std::max(MaxAmount, 1));
    OnLanguageChanged();
}

}
