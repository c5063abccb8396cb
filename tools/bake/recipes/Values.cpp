/*
 * Reads numbers, flags, choices and colours from a recipe's nodes, and fails at the node when the
 * text does not fit. Numbers go through Formula::Constant, so arithmetic is allowed but `t` and
 * `note` are not.
 */
#include "bake/recipes/Values.h"

#include "bake/recipes/Formula.h"
#include "engine/math/Color.h"

namespace bake {

using namespace engine;

float Number(const Node& written) {
    if (const auto value = Formula::Constant(written.Text()))
        return *value;
    written.Fail(fmt::format("'{}' is not a number", written.Text()));
}

float Number(const Node& written, float fallback) {
    return written ? Number(written) : fallback;
}

// Rounds before it checks, so 2.4 counts as 2. The fallback must lie within the limits too.
int Count(const Node& written, int fallback, int least, int most) {
    const int count = written ? RoundToInt(Number(written)) : fallback;
    if (count < least || count > most)
        written.Fail(fmt::format("expected a whole number from {} to {}", least, most));
    return count;
}

bool Flag(const Node& written, bool fallback) {
    return written ? written.Bool() : fallback;
}

size_t Choice(const Node& written, std::initializer_list<std::string_view> choices) {
    if (!written)
        return 0;
    const auto found = std::ranges::find(choices, written.Text());
    if (found == choices.end())
        written.Fail(fmt::format("'{}' is not one of: {}", written.Text(), fmt::join(choices, ", ")));
    // The position follows the caller's order, so the first choice is also the default.
    return static_cast<size_t>(found - choices.begin());
}

Vec3 Rgb(const Node& written) {
    if (const auto color = Color::Parse(written.Text()))
        return Vec3(color->ToVector());
    written.Fail(fmt::format("'{}' is not a colour", written.Text()));
}

}
