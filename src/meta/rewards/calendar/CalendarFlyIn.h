#pragma once

#include "meta/rewards/feedback/FeedBackInfo.h"

namespace Taldorin::DailyReward {

/// The fly-in of a calendar card: a short, gentle stream of at most twenty icons from the card to its counter.
class CalendarFlyIn {
public:
    static constexpr int Speed = 40;
    static constexpr int CurveOffsetX = 5;
    static constexpr int CurveOffsetY = 3;
    static constexpr int MostIcons = 20;
    static constexpr float TimeBetweenIcons = 0.1f;

    CalendarFlyIn() = delete;

    static void Fly(FeedBackInfo::FeedBackType type, int amount, engine::Vec3 start);
};

}
