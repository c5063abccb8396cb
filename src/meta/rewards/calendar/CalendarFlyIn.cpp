/*
 * Turns a calendar payout into one fly-in request with the calendar's fixed speed, curve and icon
 * limit; only the type, amount and start differ between calls.
 */
#include "meta/rewards/calendar/CalendarFlyIn.h"

#include "meta/rewards/feedback/FeedBackManager.h"

namespace Taldorin::DailyReward {

void CalendarFlyIn::Fly(FeedBackInfo::FeedBackType type, int amount, engine::Vec3 start) {
    // Must come before the unsigned cast below: an amount of -1 would turn into
    // 18446744073709551615 there.
    if (amount <= 0)
        return;
    FeedBackManager::spawnFeedback(FeedBackInfo()
                                       .setType(type)
                                       .setStartPosition(start)
                                       .setSpeed(Speed)
                                       .setAmount(static_cast<std::uint64_t>(amount))
                                       .setCurveLeft()
                                       .setCurveOffsetX(CurveOffsetX)
                                       .setCurveOffsetY(CurveOffsetY)
                                       .setSpread(0)
                                       .setLimitFeedback(true)
                                       .setLimitAmount(MostIcons)
                                       .setTimeBetweenDeploy(TimeBetweenIcons));
}

}
