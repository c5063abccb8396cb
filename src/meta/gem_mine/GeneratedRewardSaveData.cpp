/*
 * Lists a reward card's members by name for the type system; a member left out here stays unknown
 * to it.
 */
#include "meta/gem_mine/GeneratedRewardSaveData.h"

namespace Taldorin::GemMine {

void GeneratedRewardSaveData::Describe(engine::TypeBuilder<GeneratedRewardSaveData>& type) {
    type.Field("id", &GeneratedRewardSaveData::id);
    type.Field("ItemAmount", &GeneratedRewardSaveData::ItemAmount);
    type.Field("GoldAmount", &GeneratedRewardSaveData::GoldAmount);
    type.Field("RewardPriority", &GeneratedRewardSaveData::RewardPriority);
    type.Field("State", &GeneratedRewardSaveData::State);
}

}
