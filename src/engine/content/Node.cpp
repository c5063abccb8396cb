/*
 * Turns YAML text into trees of nodes and reads values back out of them. Parse gives the library's
 * tree to Builder, which copies it into Data blocks that hold a value, the source's name and a
 * line. Scalars stay text until Float, Int or Bool converts them, so a wrong kind shows up only
 * when a value is read. Edits leave the old node alone and start from BlankHere, which carries the
 * place over, so Fail can still name a line for derived nodes.
 */
#include "engine/content/Node.h"

#include "engine/base/Text.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <fstream>
#include <sstream>
#include <variant>

namespace engine {

struct Node::Data {
    // The first alternative stands for an empty value; it is what `Data{{}, ...}` starts with and
    // what makes a node test false.
    std::variant<std::monostate, std::string, List, Map> value;
    // Shared by all nodes of one document. Null in data made from a node that had none, and Place
    // then leaves out file and line.
    std::shared_ptr<const std::string> source;
    int line = 0;
};

/// Converts the YAML library's tree.
class Node::Builder {
public:
    explicit Builder(const std::string& name) : source(std::make_shared<const std::string>(name)) {}

    // The library counts lines from 0, hence the + 1. A YAML null matches none of the branches and
    // so stays the empty value.
    Node Convert(const YAML::Node& yaml, int depth = 0) const {
        auto data = std::make_shared<Data>(Data{{}, source, yaml.Mark().line + 1});
        // Checked before going down, so the recursion is bounded: the root has depth 0, depth 100
        // still passes and 101 fails at the line of that value.
        if (depth > MaxDepth)
            Node(data).Fail("nested too deeply");
        if (yaml.IsScalar())
            data->value = yaml.Scalar();
        else if (yaml.IsSequence())
            data->value = ConvertList(yaml, depth);
        else if (yaml.IsMap())
            data->value = ConvertMap(yaml, depth);
        return Node(std::move(data));
    }

private:
    static constexpr int MaxDepth = 100;

    List ConvertList(const YAML::Node& yaml, int depth) const {
        List items;
        for (const YAML::Node& item : yaml)
            items.push_back(Convert(item, depth + 1));
        return items;
    }

    Map ConvertMap(const YAML::Node& yaml, int depth) const {
        Map entries;
        for (const auto& entry : yaml) {
            // Converting the key like a value gives it a line for the error below, and lets Text
            // reject a key that is itself a list or a map.
            const Node key = Convert(entry.first, depth + 1);
            // Entries is a plain vector, which keeps the written order but would accept
            // duplicates, so the names so far are searched.
            for (const auto& earlier : entries)
                if (earlier.first == key.Text())
                    key.Fail(fmt::format("'{}' is given twice", key.Text()));
            // The library places an empty value on the line after its key.
            entries.emplace_back(key.Text(),
                                 entry.second.IsNull() ? Node(key.BlankHere()) : Convert(entry.second, depth + 1));
        }
        return entries;
    }

    std::shared_ptr<const std::string> source;
};

Node Node::Parse(const std::string& yaml, const std::string& source) {
    try {
        return Builder(source).Convert(YAML::Load(yaml));
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", source, error.mark.line + 1, error.msg));
    }
}

Node Node::Load(const std::filesystem::path& file) {
    const std::ifstream stream(file);
    if (!stream)
        throw ContentError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

// The result is not yet shared, so the Make methods can fill it before Node holds it as const. A
// node without data gives data without a source.
std::shared_ptr<Node::Data> Node::BlankHere() const {
    return data ? std::make_shared<Data>(Data{{}, data->source, data->line}) : std::make_shared<Data>();
}

Node Node::MakeText(std::string text) const {
    auto made = BlankHere();
    made->value = std::move(text);
    return Node(std::move(made));
}

Node Node::MakeList(List items) const {
    auto made = BlankHere();
    made->value = std::move(items);
    return Node(std::move(made));
}

Node Node::MakeMap(Map entries) const {
    auto made = BlankHere();
    made->value = std::move(entries);
    return Node(std::move(made));
}

bool Node::IsText() const {
    return data && std::holds_alternative<std::string>(data->value);
}

bool Node::IsList() const {
    return data && std::holds_alternative<List>(data->value);
}

bool Node::IsMap() const {
    return data && std::holds_alternative<Map>(data->value);
}

// The reference points into the shared data, so it is valid only while some node still holds that
// data.
const std::string& Node::Text() const {
    if (!IsText())
        Fail("expected a single value");
    return std::get<std::string>(data->value);
}

float Node::Float() const {
    if (const auto value = ParseFloat(Text()))
        return *value;
    Fail(fmt::format("'{}' is not a number", Text()));
}

int Node::Int() const {
    if (const auto value = ParseInt(Text()))
        return *value;
    Fail(fmt::format("'{}' is not a whole number", Text()));
}

bool Node::Bool() const {
    if (const auto value = ParseBool(Text()))
        return *value;
    Fail(fmt::format("'{}' is neither true nor false", Text()));
}

// An empty value gives the static empty list, while a text or a map throws. Callers can therefore
// loop over an optional list without testing for it.
const Node::List& Node::Items() const {
    static const List none;
    if (*this && !IsList())
        Fail("expected a list");
    return IsList() ? std::get<List>(data->value) : none;
}

const Node::Map& Node::Entries() const {
    static const Map none;
    if (*this && !IsMap())
        Fail("expected names with values");
    return IsMap() ? std::get<Map>(data->value) : none;
}

// The text `a` gives a list of one, `[a, b]` gives its two items, and an empty value gives no
// items.
Node::List Node::OneOrMany() const {
    return IsText() || IsMap() ? List{*this} : Items();
}

// Also true for a key written with an empty value, which operator[] alone can't tell from a
// missing key.
bool Node::Has(std::string_view key) const {
    return std::ranges::any_of(Entries(), [&](const auto& entry) { return entry.first == key; });
}

// The blank returned for a missing key has this map's place, so a later Fail on it points at the
// map that lacks the key.
Node Node::operator[](std::string_view key) const {
    for (const auto& [name, value] : Entries())
        if (name == key)
            return value;
    return Node(BlankHere());
}

// A replaced value keeps its position and a new key goes to the end. Called on an empty value,
// this makes a map of one entry.
Node Node::With(std::string_view key, Node value) const {
    Map entries = Entries();
    const auto found = std::ranges::find(entries, key, &Map::value_type::first);
    if (found != entries.end())
        found->second = std::move(value);
    else
        entries.emplace_back(key, std::move(value));
    return MakeMap(std::move(entries));
}

// Without the key there is nothing to change, and returning this node keeps IsSame true for the
// result.
Node Node::Without(std::string_view key) const {
    if (!Has(key))
        return *this;
    Map entries = Entries();
    std::erase_if(entries, [&](const auto& entry) { return entry.first == key; });
    return MakeMap(std::move(entries));
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [name, value] : Entries())
        if (std::ranges::find(keys, name) == keys.end())
            value.Fail(fmt::format("unknown key '{}' (expected one of: {})", name, fmt::join(keys, ", ")));
}

std::string Node::Place() const {
    return data && data->source ? fmt::format("{}:{}", *data->source, data->line) : "content";
}

void Node::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Place(), message));
}

}
