/*
 * Adds a fixed Amount to the account's soft currency through its setter; unlike gold, the amount
 * has no modifier to scale it.
 */
#include "meta/rewards/wheel/SoftCurrencyWheelItem.h"

#include "flow/account/Account.h"

namespace Taldorin::SpinTheWheel {

void SoftCurrencyWheelItem::Describe(engine::TypeBuilder<SoftCurrencyWheelItem>& type) {
    type.Base<WheelItemBase>();
    type.Field("Amount", &SoftCurrencyWheelItem::Amount);
}

void SoftCurrencyWheelItem::GetReward() {
    Account& account = Account::Instance();
    account.SetSoftCurrency(account.SoftCurrency() + Amount);
}

}
