#pragma once

#include <string>

/// The HUD's count of a target condition: green once it has reached what is needed, else orange, and never shown
/// above what is needed.
std::string FormatTargetCount(unsigned count, unsigned required, bool reached);

/// A text that content gave for a condition's line: the term's text in the player's language when it names a term,
/// else the text as it stands.
std::string ShownText(const std::string& textOrTerm);
