#pragma once

#include "engine/content/Node.h"

#include <functional>
#include <map>

namespace engine {

/// Turns objects as content writes them, with templates, parameters, overrides and repeats, into plain trees that
/// hold only properties, components and children. docs/content.md gives the notation.
class Expander {
public:
    /// Gives the written object that a path names, or a missing value.
    using Source = std::function<Node(const std::string& path)>;

    /// Lets objects start from `key: path`. "from" is the source of templates; the renderer adds "model".
    void AddSource(std::string key, Source source);

    /// One object, its parameters at their defaults.
    Node Expand(const Node& object);

    /// A list of objects, each of which may be repeated. A bad entry is logged and left out.
    Node::List ExpandAll(const Node& objects);

    /// Lays changes over a value: maps merge key by key, anything else is replaced.
    static Node Merge(const Node& base, const Node& changes);

    /// Replaces `$name` and `${name}` by the values of a map, leaving other names alone.
    static Node Substitute(const Node& node, const Node& values);

private:
    Node Instantiate(const Source& source, const Node& path, const Node& arguments);
    Node Apply(Node base, const Node& changes);
    Node Override(const Node& base, std::string_view path, const Node& changes);
    Node::List Repetitions(const Node& object) const;

    std::vector<std::pair<std::string, Source>> sources;
    int depth = 0;
};

}
