/*
 * A gold reward keeps its whole share as its amount and adds that to the account when granted.
 */
#include "meta/shop/treasury/GoldTreasure.h"

#include "engine/ui/text/Terms.h"
#include "flow/account/Account.h"

using namespace engine;

namespace Taldorin::MiniGames::Treasury {

void GoldTreasure::Describe(TypeBuilder<GoldTreasure>& type) {
    type.Base<AmountTreasure>();
}

std::string GoldTreasure::Name() const {
    return Translate("TreasureChest/Gold");
}

void GoldTreasure::GetTreasury() {
    Account& account = Account::Instance();
    // The setter takes a new total, so the present balance is read first; each call grants the
    // amount again.
    account.SetHardCurrency(account.HardCurrency() + Amount());
}

int GoldTreasure::AssignValue(int gold) {
    _amount = gold;
    return gold;
}

void GoldTreasure::DebugContent() const {
    LogInfo("Gold: {}", _amount);
}

}
