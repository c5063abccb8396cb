#pragma once

#include <string>
#include <string_view>

/// The texts that screens put together from terms: a term with a number in the place of its "%", and a text that
/// content may give either as a term or as words of its own.
class ScreenTexts {
public:
    static std::string WithNumber(std::string_view term, int number);

    /// The term's text when there is such a term, else the words themselves.
    static std::string Localised(const std::string& termOrText);
};
