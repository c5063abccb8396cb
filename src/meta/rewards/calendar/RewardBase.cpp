/*
 * Supplies the default display values of a card: the amount is read from its record, while icon
 * and name ignore the record and forward to the virtual Icon and Name.
 */
#include "meta/rewards/calendar/RewardBase.h"

#include "engine/render/Sprite.h"

namespace Taldorin::DailyReward {

void RewardBase::Describe(engine::TypeBuilder<RewardBase>& type) {
    type.Field("_id", &RewardBase::_id);
}

std::string RewardBase::GetItemAmount(const GeneratedRewardSaveData& record) const {
    return std::to_string(record.ItemAmount);
}

engine::Ref<engine::Sprite> RewardBase::GetIcon(const GeneratedRewardSaveData& /*record*/) const {
    return Icon();
}

std::string RewardBase::GetName(const GeneratedRewardSaveData& /*record*/) const {
    return Name();
}

}
