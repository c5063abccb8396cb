#include "meta/shop/treasury/GemTreasure.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Terms.h"
#include "flow/account/Account.h"

using namespace engine;

namespace Taldorin::MiniGames::Treasury {

void GemTreasure::Describe(TypeBuilder<GemTreasure>& type) {
    type.Base<TreasureItem>();
    type.Field("_icon", &GemTreasure::_icon);
    type.Field("_amount", &GemTreasure::_amount);
    type.Field("_cardHDRIColor", &GemTreasure::_cardHDRIColor);
    type.Field("_cardTemplate", &GemTreasure::_cardTemplate);
}

std::string GemTreasure::Name() const {
    return Translate("TreasureChest/Gem");
}

void GemTreasure::GetTreasury() {
    Account& account = Account::Instance();
    account.SetHardCurrency(account.HardCurrency() + _amount);
}

int GemTreasure::AssignValue(int gold) {
    _amount = gold <= 0 ? gold / GoldPerGem : (gold + GoldPerGem - 1) / GoldPerGem;
    return gold;
}

bool GemTreasure::Duplicate(const TreasureItem& other) {
    _amount += other.Amount();
    return true;
}

}
