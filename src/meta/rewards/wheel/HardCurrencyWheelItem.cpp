/*
 * Adds gold to the account's hard currency and lets SetValue rescale the prize.
 */
#include "meta/rewards/wheel/HardCurrencyWheelItem.h"

#include "flow/account/Account.h"

namespace Taldorin::SpinTheWheel {

void HardCurrencyWheelItem::Describe(engine::TypeBuilder<HardCurrencyWheelItem>& type) {
    type.Base<WheelItemBase>();
    type.Field("Amount", &HardCurrencyWheelItem::Amount);
    type.Field("Modifier", &HardCurrencyWheelItem::Modifier);
}

void HardCurrencyWheelItem::GetReward() {
    Account& account = Account::Instance();
    account.SetHardCurrency(account.HardCurrency() + Amount);
}

std::string HardCurrencyWheelItem::PopupMessage() const {
    return std::to_string(Amount) + " " + BaseName();
}

// Rounds to whole gold: Modifier 1.25 and value 35 give 43.75, so 44. The label contains the
// amount, so it is written again.
void HardCurrencyWheelItem::SetValue(float value) {
    Amount = static_cast<int>(std::nearbyint(Modifier * value));
    OnLanguageChanged();
}

}
