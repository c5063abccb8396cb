#pragma once

#include <string>

/// The HUD's count of a target condition: green once it has reached what is needed, else orange, and never shown
/// above what is needed.
std::string FormatTargetCount(unsigned count, unsigned required, bool reached);
