/*
 * Claims a cash card by sending the amount stored in its record to the calendar's fly-in as Cash,
 * then moving the caller's callback into CallBackLater.
 */
#include "meta/rewards/calendar/MoneyReward.h"

#include "meta/rewards/calendar/CalendarFlyIn.h"

namespace Taldorin::DailyReward {

void MoneyReward::Describe(engine::TypeBuilder<MoneyReward>& type) {
    type.Base<AmountReward>();
}

void MoneyReward::ClaimReward(const GeneratedRewardSaveData& record, engine::Vec3 uiWorldPosition,
                              std::function<void()> callback) const {
    CalendarFlyIn::Fly(FeedBackInfo::FeedBackType::Cash, record.ItemAmount, uiWorldPosition);
    CallBackLater(std::move(callback));
}

}
