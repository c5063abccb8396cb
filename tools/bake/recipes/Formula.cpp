/*
 * Turns arithmetic text into nested closures and evaluates them for a given time and note. Parser
 * has one method for each level of precedence: Sum calls Product, Product calls Power, Power calls
 * Operand, and Operand returns to Sum for a bracket. Formula keeps the finished Term beside its
 * node, so At parses nothing again and can still point to the source when a result is not finite.
 * Arithmetic is in double and becomes float only at the end.
 */
#include "bake/recipes/Formula.h"

#include "engine/math/Scalar.h"

#include <charconv>

namespace bake {

using namespace engine;

namespace {

using Term = Formula::Term;
using Variables = Formula::Variables;

constexpr double Radians = std::numbers::pi / 180;

// Names may hold only the letters a to z, because Operand reads no others. Angles are in degrees.
const std::map<std::string_view, double (*)(double)> Functions{
    {"sin", [](double degrees) { return std::sin(degrees * Radians); }},
    {"cos", [](double degrees) { return std::cos(degrees * Radians); }},
    {"exp", [](double value) { return std::exp(value); }},
    {"abs", [](double value) { return std::abs(value); }},
    {"floor", [](double value) { return std::floor(value); }},
    {"fract", [](double value) { return value - std::floor(value); }},
    {"ease", [](double value) -> double { return SmoothStep(0, 1, static_cast<float>(value)); }},
    {"wander", [](double value) -> double { return Noise(static_cast<float>(value), 0.37f) * 2 - 1; }},
};

/// Reads by recursive descent. After a mistake it goes on with zeros, and Read gives nothing.
class Parser {
public:
    // Only a view is kept, so the text must last until Read returns; the resulting term no longer
    // refers to it.
    explicit Parser(std::string_view text) : rest(text) {}

    Term Read() {
        Term term = Sum();
        // Text left over is a mistake, as in `2 3`. Trailing spaces do no harm, since the search
        // for a further operator has skipped them.
        return failed || !rest.empty() ? nullptr : term;
    }

    bool UsedVariables() const { return usedVariables; }

private:
    static Term Fixed(double value) {
        return [value](const Variables&) { return value; };
    }

    template <class Operation>
    static Term Join(Term left, Term right, Operation operation) {
        return [left = std::move(left), right = std::move(right), operation](const Variables& variables) {
            return operation(left(variables), right(variables));
        };
    }

    // Skips spaces even when the symbol is not there. Operand relies on this: after its search for
    // a bracket, the next word or number is at the very front.
    bool Take(char symbol) {
        while (rest.starts_with(' '))
            rest.remove_prefix(1);
        const bool found = rest.starts_with(symbol);
        rest.remove_prefix(found);
        return found;
    }

    Term Sum() {
        // Folding each new operand into the term so far groups from the left: 8 - 3 - 2 is (8 - 3)
        // - 2 = 3.
        for (Term term = Product();;) {
            if (Take('+'))
                term = Join(std::move(term), Product(), std::plus());
            else if (Take('-'))
                term = Join(std::move(term), Product(), std::minus());
            else
                return term;
        }
    }

    Term Product() {
        for (Term term = Power();;) {
            if (Take('*'))
                term = Join(std::move(term), Power(), std::multiplies());
            else if (Take('/'))
                term = Join(std::move(term), Power(), std::divides());
            else
                return term;
        }
    }

    Term Power() {
        // The minus takes in the whole power after it, so -2^2 is 0 - 4 = -4. The exponent is read
        // by Power again, which allows 2^-1 and groups from the right: 2^3^2 is 2^9 = 512.
        if (Take('-'))
            return Join(Fixed(0), Power(), std::minus());
        Term base = Operand();
        if (!Take('^'))
            return base;
        return Join(std::move(base), Power(), [](double value, double exponent) { return std::pow(value, exponent); });
    }

    Term Operand() {
        if (Take('(')) {
            Term inner = Sum();
            failed |= !Take(')');
            return inner;
        }
        const std::string_view word = rest.substr(0, rest.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
        rest.remove_prefix(word.size());
        return word.empty() ? Literal() : Named(word);
    }

    Term Literal() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        // When no number can be read, `value` keeps its zero and the parser goes on with that.
        failed |= error != std::errc();
        rest.remove_prefix(static_cast<size_t>(end - rest.data()));
        return Fixed(value);
    }

    Term Named(std::string_view word) {
        // A function takes just the next operand: `sin 30^2` squares the sine and gives 0.25, so a
        // longer argument needs brackets.
        if (const auto function = Functions.find(word); function != Functions.end())
            return [apply = function->second, argument = Operand()](const Variables& variables) {
                return apply(argument(variables));
            };
        failed |= word != "t" && word != "note";
        usedVariables = true;
        return [member = word == "t" ? &Variables::time : &Variables::note](const Variables& variables) {
            return variables.*member;
        };
    }

    std::string_view rest;
    bool failed = false;
    bool usedVariables = false;
};

}

Formula::Formula(const Node& written, float fallback) : written(written) {
    if (!written)
        term = [fallback](const Variables&) { return fallback; };
    else if (!(term = Parser(written.Text()).Read()))
        written.Fail(fmt::format("'{}' is not a number or a formula", written.Text()));
}

std::optional<float> Formula::Constant(std::string_view text) {
    Parser parser(text);
    const Term term = parser.Read();
    if (!term || parser.UsedVariables())
        return std::nullopt;
    // No variable is used by now, so the zeros passed in cannot affect the result. A result such
    // as 1/0 gives nothing, like a mistake in the text.
    const auto value = static_cast<float>(term({}));
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

float Formula::At(Variables variables) const {
    // The check follows the narrowing to float, so it also catches exp(100), which is finite as a
    // double but too large for a float.
    const auto value = static_cast<float>(term(variables));
    if (!std::isfinite(value))
        written.Fail(fmt::format("'{}' has no finite value at t = {}", written.Text(), variables.time));
    return value;
}

}
