/*
 * Flattens a nested document into one map of dotted keys. Collect fills it on construction,
 * Override may then replace values but never adds keys, and the getters convert the text at each
 * read.
 */
#include "engine/content/Settings.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

namespace engine {

void Settings::Override(std::string_view assignment) {
    // The first `=` splits, so `a.b=x=y` sets `a.b` to `x=y`.
    const size_t equals = assignment.find('=');
    const std::string_view key = assignment.substr(0, equals);
    if (equals == assignment.npos)
        throw std::invalid_argument(fmt::format("--set {}: expected KEY=VALUE", key));
    const auto found = values.find(key);
    if (found == values.end())
        throw std::invalid_argument(fmt::format("--set {}: there is no such setting", key));

    const std::string value(assignment.substr(equals + 1));
    if (ParseBool(found->second.Text()) && !ParseBool(value))
        throw std::invalid_argument(fmt::format("--set {}: expected true or false", key));
    // The new text keeps the place of the value it replaces, so a later conversion error names
    // that line.
    found->second = found->second.MakeText(value);
}

// `time: {servers: 3}` is stored as `time.servers`. Empty values become "", so that Text can
// return them.
void Settings::Collect(const Node& node, const std::string& prefix) {
    for (const auto& [key, value] : node.Entries()) {
        if (value.IsMap())
            Collect(value, prefix + key + '.');
        else
            values[prefix + key] = value ? value : value.MakeText("");
    }
}

const Node& Settings::Find(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end())
        throw ContentError(fmt::format("settings.yaml: '{}' is missing", key));
    return found->second;
}

}
