#include "meta/shop/treasury/GoldTreasure.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Terms.h"
#include "flow/account/Account.h"

using namespace engine;

namespace Taldorin::MiniGames::Treasury {

void GoldTreasure::Describe(TypeBuilder<GoldTreasure>& type) {
    type.Base<TreasureItem>();
    type.Field("_icon", &GoldTreasure::_icon);
    type.Field("_amount", &GoldTreasure::_amount);
    type.Field("_cardHDRIColor", &GoldTreasure::_cardHDRIColor);
    type.Field("_cardTemplate", &GoldTreasure::_cardTemplate);
}

std::string GoldTreasure::Name() const {
    return Translate("TreasureChest/Gold");
}

void GoldTreasure::GetTreasury() {
    Account& account = Account::Instance();
    account.SetHardCurrency(account.HardCurrency() + Amount());
}

int GoldTreasure::AssignValue(int gold) {
    _amount = gold;
    return gold;
}

void GoldTreasure::DebugContent() const {
    LogInfo("Gold: {}", _amount);
}

bool GoldTreasure::Duplicate(const TreasureItem& other) {
    _amount += other.Amount();
    return true;
}

}
