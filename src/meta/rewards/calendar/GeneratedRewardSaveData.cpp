/*
 * Registers the four saved values of a calendar card by name; the names are literals, so renaming
 * a member leaves them unchanged.
 */
#include "meta/rewards/calendar/GeneratedRewardSaveData.h"

namespace Taldorin::DailyReward {

void GeneratedRewardSaveData::Describe(engine::TypeBuilder<GeneratedRewardSaveData>& type) {
    type.Field("id", &GeneratedRewardSaveData::id);
    type.Field("ItemAmount", &GeneratedRewardSaveData::ItemAmount);
    type.Field("RewardPriority", &GeneratedRewardSaveData::RewardPriority);
    type.Field("State", &GeneratedRewardSaveData::State);
}

}
