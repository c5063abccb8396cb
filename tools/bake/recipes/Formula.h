#pragma once

#include "engine/content/Node.h"

#include <functional>
#include <optional>

namespace bake {

/// A number written as arithmetic, such as `2.4/2 - 0.1` or `40 + 90*exp(-t*20)`. It may depend on the time `t` and,
/// in a sound, on the frequency of the `note` being played.
class Formula {
public:
    struct Variables {
        double time = 0;
        double note = 0;
    };
    using Term = std::function<double(const Variables&)>;

    /// A missing value gives the fallback; anything else that is no formula fails at its place.
    explicit Formula(const engine::Node& written, float fallback = 0);

    /// Nothing unless the text is a formula without variables.
    static std::optional<float> Constant(std::string_view text);

    /// Fails at the formula's place when the result is not a finite number.
    float At(Variables variables) const;

private:
    engine::Node written;
    Term term;
};

}
