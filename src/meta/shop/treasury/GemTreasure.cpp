/*
 * Sizes a gem reward from a share of gold, rounding up.
 */
#include "meta/shop/treasury/GemTreasure.h"

#include "engine/ui/text/Terms.h"
#include "flow/account/Account.h"

using namespace engine;

namespace Taldorin::MiniGames::Treasury {

void GemTreasure::Describe(TypeBuilder<GemTreasure>& type) {
    type.Base<AmountTreasure>();
}

std::string GemTreasure::Name() const {
    return Translate("TreasureChest/Gem");
}

void GemTreasure::GetTreasury() {
    Account& account = Account::Instance();
    account.SetHardCurrency(account.HardCurrency() + _amount);
}

int GemTreasure::AssignValue(int gold) {
    // 1200 gold gives (1200 + 499) / 500 = 3 gems. Zero or less skips the added 499, as plain
    // division already rounds a negative up toward zero.
    _amount = gold <= 0 ? gold / GoldPerGem : (gold + GoldPerGem - 1) / GoldPerGem;
    return gold;
}

}
