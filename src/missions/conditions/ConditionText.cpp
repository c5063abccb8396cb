/*
 * Builds the texts of condition lines, with colour tags for counts and translation for terms.
 */
#include "missions/conditions/ConditionText.h"

#include "engine/scene/World.h"
#include "engine/ui/text/Terms.h"

#include <algorithm>
#include <fmt/format.h>

// With 7 of 5 and `reached` set, this gives "<color=green>5/5</color>".
std::string FormatTargetCount(unsigned count, unsigned required, bool reached) {
    return fmt::format("{}{}/{}</color>", reached ? "<color=green>" : "<color=orange>", std::min(count, required),
                       required);
}

std::string ShownText(const std::string& textOrTerm) {
    // Empty text skips the term lookup and comes back empty.
    const bool isTerm = !textOrTerm.empty() && engine::World::Current().Get<engine::Terms>().Has(textOrTerm);
    return isTerm ? engine::Translate(textOrTerm) : textOrTerm;
}
