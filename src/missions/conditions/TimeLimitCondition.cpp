/*
 * Counts down by the frame time and reports at zero, as success or failure by the flag given on
 * construction. Each begin refills the clock, which reads zero until then.
 */
#include "missions/conditions/TimeLimitCondition.h"

#include "engine/ui/text/Terms.h"

#include <fmt/format.h>

namespace {

/// Below this the clock turns red.
constexpr float HurrySeconds = 15;

}

TimeLimitCondition::TimeLimitCondition(float timeLimit, bool successOnZero)
    : timeLimit(timeLimit), successOnZero(successOnZero) {}

void TimeLimitCondition::Begin() {
    remainingTime = timeLimit;
    ObjectiveCondition::Begin();
}

void TimeLimitCondition::UpdateCondition(float deltaTime) {
    remainingTime -= deltaTime;
    if (remainingTime <= 0) {
        // Clamped before the report and the HUD refresh, so that no negative time is shown.
        remainingTime = 0;
        if (successOnZero)
            ReportSuccess();
        else
            ReportFail();
    }
    ConditionChanged();
}

std::vector<std::string> TimeLimitCondition::GetPrefixes() const {
    return {engine::Translate("Objectives/Time Limit Objective")};
}

std::vector<std::string> TimeLimitCondition::GetSuffix() const {
    // The fraction is cut off: 89.9 seconds read 01:29, and the last half second reads 00:00 while
    // the clock still runs.
    const int seconds = static_cast<int>(remainingTime);
    const int minutes = (seconds / 60) % 60;
    return {fmt::format("{}{:02}:{:02}</color>", remainingTime < HurrySeconds ? " <color=red>" : " <color=orange>",
                        minutes, seconds % 60)};
}
