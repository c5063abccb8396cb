/*
 * Stores a day check's result before raising it, so a listener that calls GetLastTimeCheck already
 * sees it.
 */
#include "meta/time/TimeEvents.h"

namespace Taldorin::TimeTools {

void TimeEvents::UpdateTime(int days, engine::Date time, bool success) {
    LastCheckResult = HourCheckResult(days, time, success);
    OnCheckResult.Raise(*LastCheckResult);
}

}
