#pragma once

#include "engine/content/Node.h"

#include <map>

namespace engine {

/// The build's values from settings.yaml, by dotted keys such as "time.servers".
/// Reading an unknown key, or a value as a kind that it is not, throws a ContentError.
class Settings {
public:
    explicit Settings(const Node& document) { Collect(document, ""); }

    /// Takes "KEY=VALUE" from the command line. Throws std::invalid_argument for an unknown key, and for a value
    /// that is no flag where the file has one.
    void Override(std::string_view assignment);

    bool Has(std::string_view key) const { return values.contains(key); }
    const std::string& Text(std::string_view key) const { return Find(key).Text(); }
    bool Flag(std::string_view key) const { return Find(key).Bool(); }
    int Int(std::string_view key) const { return Find(key).Int(); }

private:
    void Collect(const Node& node, const std::string& prefix);
    const Node& Find(std::string_view key) const;

    std::map<std::string, Node, std::less<>> values;
};

}
