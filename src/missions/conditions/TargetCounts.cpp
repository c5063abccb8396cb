/*
 * Five kills of three needed read 3/3; the colour follows the caller's flag, not the numbers.
 */
#include "missions/conditions/TargetCounts.h"

#include <algorithm>
#include <fmt/format.h>

std::string FormatTargetCount(unsigned count, unsigned required, bool reached) {
    return fmt::format("{}{}/{}</color>", reached ? "<color=green>" : "<color=orange>", std::min(count, required),
                       required);
}
