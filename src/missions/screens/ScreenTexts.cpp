/*
 * Builds screen texts from the engine's translated terms and keeps no state.
 */
#include "missions/screens/ScreenTexts.h"

#include "engine/scene/World.h"
#include "engine/ui/text/Terms.h"

std::string ScreenTexts::WithNumber(std::string_view term, int number) {
    std::string text = engine::Translate(term);
    const std::string digits = std::to_string(number);
    // The search resumes after the inserted digits, so "%/%" with 12 becomes "12/12" and no
    // inserted text is searched again.
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + digits.size()))
        text.replace(at, 1, digits);
    return text;
}

std::string ScreenTexts::Localised(const std::string& termOrText) {
    return engine::World::Current().Get<engine::Terms>().Has(termOrText) ? engine::Translate(termOrText) : termOrText;
}
