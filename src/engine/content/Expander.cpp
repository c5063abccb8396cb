/*
 * Rewrites object nodes into plain trees. Expand puts parameter values in place of names and has
 * Apply lay the result over an empty map: first what the sources give, then the object's own keys,
 * then its overrides. Instantiate fetches an object from a source and calls Expand again, so
 * templates can start from templates, while ExpandAll does the same for children once Repetitions
 * has multiplied them. Sources must be added before expanding, since a key without a source passes
 * through as a plain property.
 */
#include "engine/content/Expander.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {

namespace {

constexpr int MaxTemplateDepth = 32;
constexpr int MaxRepeats = 10000;

bool IsRemoval(const Node& node) {
    return node.IsText() && node.Text() == "remove";
}

bool IsNameLetter(char letter) {
    // The cast matters because std::isalnum is undefined for negative values, which a plain char
    // can hold.
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

// In "lamp_${number}" with number 3, the name spans 7 to 13 and the brace moves end to 14, so the
// text becomes "lamp_3". Unknown names are stepped over, and the search goes on behind an inserted
// piece, so values are not substituted again. A name at the end of the text stops at the zero that
// std::string gives there.
Node SubstituteText(const Node& node, const Node& values) {
    std::string text = node.Text();
    bool changed = false;
    for (size_t at = 0; (at = text.find('$', at)) != text.npos;) {
        const bool braced = text[at + 1] == '{';
        const size_t first = at + (braced ? 2 : 1);
        size_t end = first;
        while (IsNameLetter(text[end]))
            ++end;
        const std::string name = text.substr(first, end - first);
        end += braced && text[end] == '}';
        if (!values.Has(name)) {
            at = end;
            continue;
        }
        // Standing alone, a name may bring in a whole list or map.
        const Node value = values[name];
        if (at == 0 && end == text.size())
            return value;
        const std::string piece = value ? value.Text() : "";
        text.replace(at, end - at, piece);
        at += piece.size();
        changed = true;
    }
    return changed ? node.MakeText(text) : node;
}

/// Moves a repeated object's position or rotation on by a number of steps.
Node Stepped(const Node& object, std::string_view key, const Node& step, int steps) {
    if (!step)
        return object;
    // A single number counts for the middle axis and a missing value is zero, so a turn of 90 adds
    // [0, 180, 0] at step 2.
    const auto parts = [](const Node& node) {
        if (node.IsList() && node.Items().size() != 3)
            node.Fail("expected 3 numbers");
        if (node.IsList())
            return std::array{node.Items()[0].Float(), node.Items()[1].Float(), node.Items()[2].Float()};
        return std::array{0.0f, node ? node.Float() : 0.0f, 0.0f};
    };
    Node::List sum;
    for (size_t axis = 0; axis < 3; ++axis)
        sum.push_back(
            step.MakeText(FormatFloat(parts(object[key])[axis] + parts(step)[axis] * static_cast<float>(steps))));
    return object.With(key, step.MakeList(std::move(sum)));
}

}

void Expander::AddSource(std::string key, Source source) {
    sources.emplace_back(std::move(key), std::move(source));
}

Node Expander::Expand(const Node& object) {
    return Apply(object.MakeMap({}), Substitute(object.Without("params"), object["params"]));
}

Node::List Expander::ExpandAll(const Node& objects) {
    Node::List expanded;
    for (const Node& object : objects.Items()) {
        // Errors stop here, one entry at a time, so the neighbours are still expanded.
        try {
            // A parameter can stand for a whole list of children, or for none.
            if (!object.IsMap())
                std::ranges::copy(ExpandAll(object), std::back_inserter(expanded));
            else
                for (const Node& repetition : Repetitions(object))
                    expanded.push_back(Expand(repetition));
        } catch (const ContentError& error) {
            LogError("{}", error.what());
        }
    }
    return expanded;
}

// Laying {a: {y: 3}} over {a: {x: 1, y: 2}} gives {a: {x: 1, y: 3}}. The word "remove" is ordinary
// text here; Apply handles it, and only for an object's own keys.
Node Expander::Merge(const Node& base, const Node& changes) {
    if (!base.IsMap() || !changes.IsMap())
        return changes;
    Node merged = base;
    for (const auto& [key, value] : changes.Entries())
        merged = merged.With(key, Merge(base[key], value));
    return merged;
}

Node Expander::Substitute(const Node& node, const Node& values) {
    if (values.Entries().empty() || !node)
        return node;
    if (node.IsText())
        return node.Text().find('$') == std::string::npos ? node : SubstituteText(node, values);

    if (node.IsList()) {
        Node::List items = node.Items();
        for (Node& item : items)
            item = Substitute(item, values);
        return node.MakeList(std::move(items));
    }

    // Inside a repeat, the counters are that repeat's own.
    const bool repeats = node.Has("repeat") || node.Has("each");
    const Node inner = repeats ? values.Without("index").Without("number") : values;
    Node::Map entries = node.Entries();
    for (auto& [key, value] : entries) {
        // The rule of a repeat is written outside it, so it still sees the outer counters. In the
        // body, $index stays as written until Repetitions fills it in.
        value = Substitute(value, key == "repeat" || key == "each" ? values : inner);
        if (key.find('$') != key.npos)
            key = SubstituteText(node.MakeText(key), inner).Text();
    }
    return node.MakeMap(std::move(entries));
}

Node Expander::Instantiate(const Source& source, const Node& path, const Node& arguments) {
    const Node written = source(path.Text());
    if (!written)
        path.Fail(fmt::format("there is no '{}' to start from", path.Text()));
    if (depth > MaxTemplateDepth)
        path.Fail(fmt::format("'{}' contains itself", path.Text()));

    // The template's own params are both the defaults and the list of permitted names, so a
    // misspelt argument is an error.
    Node parameters = written["params"];
    for (const auto& [name, value] : arguments.Entries()) {
        if (!parameters.Has(name))
            value.Fail(fmt::format("'{}' has no parameter '{}'", path.Text(), name));
        parameters = parameters.With(name, value);
    }

    ++depth;
    // Lowers the depth on every way out. Expand can throw, and ExpandAll then goes on with other
    // entries, so a missed decrement would add up until sound templates were refused.
    const std::unique_ptr<int, void (*)(int*)> leave(&depth, [](int* level) { --*level; });
    return Expand(written.With("params", parameters));
}

Node Expander::Apply(Node base, const Node& written) {
    Node changes = written.Without("with").Without("override");
    for (const auto& [key, source] : sources) {
        if (written[key]) {
            const Node start = Instantiate(source, written[key], key == "from" ? written["with"] : Node());
            // A name that the base already has outlasts the template's, so a child overridden with
            // a "from" keeps the name by which it is found.
            const Node name = base["name"];
            base = Apply(base, name ? start.With("name", name) : start);
        }
        changes = changes.Without(key);
    }

    for (const auto& [key, value] : changes.Entries()) {
        // Children are added behind those of the base, not merged with them; changing an existing
        // child takes an override.
        if (key == "children") {
            Node::List children = base["children"].Items();
            std::ranges::copy(ExpandAll(value), std::back_inserter(children));
            base = base.With(key, value.MakeList(std::move(children)));
        } else if (IsRemoval(value) && key != "name") {
            base = base.Without(key);
        } else if (value || !base.Has(key)) {
            base = base.With(key, Merge(base[key], value));
        }
    }
    // Overrides come last, so they also reach children that this object has just added.
    for (const auto& [path, value] : written["override"].Entries())
        base = Override(base, path, value);
    return base;
}

// The path "Arm/Hand" finds the child Arm, then overrides Hand within it and puts the changed Arm
// back. Children without a name cannot be reached.
Node Expander::Override(const Node& base, std::string_view path, const Node& changes) {
    const size_t slash = path.find('/');
    Node::List children = base["children"].Items();
    const auto child = std::ranges::find_if(
        children, [&](const Node& each) { return each["name"] && each["name"].Text() == path.substr(0, slash); });
    if (child == children.end())
        changes.Fail(fmt::format("there is no child '{}' to override", path.substr(0, slash)));

    if (slash != path.npos)
        *child = Override(*child, path.substr(slash + 1), changes);
    else if (IsRemoval(changes))
        children.erase(child);
    else
        *child = Apply(*child, changes);
    return base.With("children", base.MakeList(std::move(children)));
}

Node::List Expander::Repetitions(const Node& object) const {
    if (!object.Has("repeat") && !object.Has("each"))
        return {object};

    const Node rule = object["repeat"].IsText() ? object.MakeMap({{"count", object["repeat"]}}) : object["repeat"];
    rule.AllowKeys({"count", "first", "step", "turn"});
    const Node rows = object["each"];
    // With "each", the rows decide the count and a written count is not used.
    const int count = object.Has("each") ? static_cast<int>(rows.Items().size()) : rule["count"].Int();
    const int first = rule["first"] ? rule["first"].Int() : 1;
    if (count > MaxRepeats)
        rule.Fail("too many repeats");

    const Node body = object.Without("repeat").Without("each");
    Node::List repetitions;
    for (int index = 0; index < count; ++index) {
        const Node row = rows ? rows.Items()[static_cast<size_t>(index)] : object.MakeMap({});
        // A row that is no map is available as $item. The index starts at 0 and number at `first`:
        // with first 5, the third copy has index 2 and number 7.
        const Node values = (row.IsMap() ? row : row.MakeMap({{"item", row}}))
                                .With("index", object.MakeText(std::to_string(index)))
                                .With("number", object.MakeText(std::to_string(first + index)));
        // Names are substituted before stepping, because a position may itself contain them and
        // must be numbers by then.
        const Node placed = Stepped(Substitute(body, values), "position", rule["step"], index);
        repetitions.push_back(Stepped(placed, "rotation", rule["turn"], index));
    }
    return repetitions;
}

}
