/*
 * Registers the fields of one day's reward under the names by which designed data reaches them.
 */
#include "meta/rewards/login/RewardModel.h"

namespace Taldorin::GamerServices::DailyReward {

void RewardModel::Describe(engine::TypeBuilder<RewardModel>& type) {
    type.Field("Name", &RewardModel::Name);
    type.Field("Amount", &RewardModel::Amount);
    type.Field("ShipName", &RewardModel::ShipName);
    type.Field("RewardType", &RewardModel::RewardType);
}

}
