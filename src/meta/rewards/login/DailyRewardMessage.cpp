/*
 * Describes no fields, as this view has nothing to set.
 */
#include "meta/rewards/login/DailyRewardMessage.h"

namespace Taldorin::GamerServices::DailyReward {

void DailyRewardMessage::Describe(engine::TypeBuilder<DailyRewardMessage>& /*type*/) {}

}
