/*
 * Turns a saved end into the ticks left, never below 0, and their share of the cycle: 6 of 24
 * hours left gives 0.25.
 */
#include "meta/gem_mine/TimeInfo.h"

#include "meta/time/ProtectedTime.h"

#include <algorithm>

using namespace engine;

namespace Taldorin::Hub {

void TimeInfo::UpdateTime() {
    const Date now = TimeTools::ProtectedTime::GetUTCTime() + Span::FromMinutes(CheatMinutes);
    RemainingTime = std::max<std::int64_t>(SavedTime - now.Ticks(), 0);
    const double cycle = static_cast<double>(Span::FromHours(MaxHours).ticks);
    NormalizedTime = cycle > 0 ? static_cast<double>(RemainingTime) / cycle : 0;
}

}
