/*
 * Claims a gold card by sending the amount stored in its record to the calendar's fly-in, then
 * handing the caller's callback to CallBackLater.
 */
#include "meta/rewards/calendar/GoldReward.h"

#include "meta/rewards/calendar/CalendarFlyIn.h"

namespace Taldorin::DailyReward {

void GoldReward::Describe(engine::TypeBuilder<GoldReward>& type) {
    type.Base<AmountReward>();
}

void GoldReward::ClaimReward(const GeneratedRewardSaveData& record, engine::Vec3 uiWorldPosition,
                             std::function<void()> callback) const {
    CalendarFlyIn::Fly(FeedBackInfo::FeedBackType::Gold, record.ItemAmount, uiWorldPosition);
    CallBackLater(std::move(callback));
}

}
