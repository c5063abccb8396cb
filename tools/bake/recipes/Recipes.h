#pragma once

#include "bake/Baker.h"
#include "engine/content/Node.h"

namespace bake {

/// Turns models and sounds as they are written, with shared parts, parameters and repeats, into plain trees.
/// art/README.md gives the notation.
class Recipes {
public:
    /// Gives the bytes of the file that an expanded recipe describes. `name` is that file's path.
    using Maker = std::string (*)(const engine::Node& recipe, const std::string& name);

    /// Takes a map of shared definitions: a map is a part to `use`, and any other value a `$constant`.
    void Define(const engine::Node& definitions);

    engine::Node Expand(const engine::Node& written) const;

    /// Plans one job for a file that holds a recipe, and one for each entry of a file that holds a list.
    Baker::Planner Planner(std::string extension, Maker maker) const;

private:
    engine::Node ExpandValue(const engine::Node& written, int depth) const;
    engine::Node ExpandMap(const engine::Node& written, int depth) const;
    engine::Node Use(const engine::Node& user, int depth) const;
    engine::Node::List ExpandEntries(const engine::Node& list, int depth) const;

    std::map<std::string, engine::Node> parts;
    engine::Node constants;
};

}
