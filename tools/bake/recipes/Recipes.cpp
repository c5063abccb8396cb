/*
 * Expands recipes into plain trees and plans the jobs that make files of them. ExpandEntries
 * repeats the entries of a list, ExpandValue fills in the parameters of each, ExpandMap goes
 * through its keys, and Use fetches a shared part and sends it through ExpandValue again.
 * Constants are substituted last, into the expanded tree. The planner keeps a pointer to its
 * Recipes, which must therefore outlive it and hold its definitions before any file that needs
 * them is planned.
 */
#include "bake/recipes/Recipes.h"

#include "bake/recipes/Formula.h"
#include "bake/recipes/Values.h"
#include "engine/base/Text.h"
#include "engine/content/Expander.h"

namespace bake {

using namespace engine;

namespace {

// Stops a part that uses itself, directly or through others, which would otherwise recurse without
// end.
constexpr int MaxDepth = 64;
constexpr int MaxRepeats = 1000;

/// The keys whose lists hold further shapes or layers.
bool HoldsEntries(std::string_view key) {
    return key == "parts" || key == "layers";
}

/// Works arithmetic out before it is pasted into other arithmetic, where it would need brackets.
Node Settled(const Node& value) {
    // With `1+2` for x, `$x*2` would read 1+2*2 = 5; settled to 3 first, it gives 6. Text that is
    // no number, or depends on `t` or `note`, stays as written.
    const auto number = value.IsText() ? Formula::Constant(value.Text()) : std::nullopt;
    return number ? value.MakeText(FormatFloat(*number)) : value;
}

/// Fills in an entry's own parameters, each of which may build on those before it.
Node Bind(const Node& entry) {
    Node values;
    // `values` grows as the loop goes, so the order counts: after `a: 2`, `b: $a*3` settles to 6.
    for (const auto& [name, value] : entry["params"].Entries())
        values = values.With(name, Settled(Expander::Substitute(value, values)));
    return Expander::Substitute(entry.Without("params"), values);
}

Node::List Repetitions(const Node& entry) {
    if (!entry.Has("repeat") && !entry.Has("each"))
        return {entry};
    // A plain count becomes that many empty rows, so that both forms share the loop below. `each`
    // wins if both are given, and no rows means that the entry disappears.
    const Node::List rows = entry.Has("each")
                                ? entry["each"].Items()
                                : Node::List(static_cast<size_t>(Count(entry["repeat"], 0, 0, MaxRepeats)));
    const Node body = entry.Without("repeat").Without("each");
    Node::List repetitions;
    for (const Node& row : rows) {
        // A map brings its own names, any other value goes by the name `item`, and an empty row
        // adds nothing.
        Node::Map values = row.IsMap() || !row ? row.Entries() : Node::Map{{"item", row}};
        for (auto& [name, value] : values)
            value = Settled(value);
        // Three repetitions get `index` 0, 1, 2 and `number` 1, 2, 3.
        values.emplace_back("index", entry.MakeText(std::to_string(repetitions.size())));
        values.emplace_back("number", entry.MakeText(std::to_string(repetitions.size() + 1)));
        repetitions.push_back(Expander::Substitute(body, entry.MakeMap(std::move(values))));
    }
    return repetitions;
}

/// Spells a tree out, to tell whether it has changed.
void Describe(const Node& node, std::string& text) {
    // The brackets keep trees of different shape apart: the lists `a, bc` and `ab, c` become
    // ((a)(bc)) and ((ab)(c)).
    text += '(';
    if (node.IsText())
        text += node.Text();
    else if (node.IsList())
        for (const Node& item : node.Items())
            Describe(item, text);
    else
        for (const auto& [key, value] : node.Entries())
            Describe(value, text += key);
    text += ')';
}

}

void Recipes::Define(const Node& definitions) {
    for (const auto& [name, value] : definitions.Entries()) {
        // Parts and constants share one set of names, across all calls.
        if (parts.contains(name) || constants.Has(name))
            value.Fail(fmt::format("'{}' is defined twice", name));
        if (value.IsMap())
            parts[name] = value;
        else
            constants = constants.With(name, value);
    }
}

Node Recipes::Expand(const Node& written) const {
    return Expander::Substitute(ExpandValue(written, 0), constants);
}

Baker::Planner Recipes::Planner(std::string extension, Maker maker) const {
    return [this, extension, maker](const std::filesystem::path& source, const std::string& name) {
        const Node document = Node::Load(source);
        std::vector<Job> jobs;
        for (const Node& entry : document.IsList() ? ExpandEntries(document, 0) : Node::List{document}) {
            const std::string output = (document.IsList() ? name + '/' + entry["name"].Text() : name) + extension;
            // The entries of a list have been through ExpandEntries already and lack only the
            // constants; a single recipe still needs the whole expansion.
            const Node recipe = (document.IsList() ? Expander::Substitute(entry, constants) : Expand(entry));
            jobs.push_back({output, "", [=] { return maker(recipe.Without("name"), output); }});
            // The inputs are the expanded recipe, so a change to a shared part or constant shows
            // in the jobs that use it, and in no others.
            Describe(recipe, jobs.back().inputs);
        }
        return jobs;
    };
}

Node Recipes::ExpandValue(const Node& written, int depth) const {
    if (depth > MaxDepth)
        written.Fail("a part contains itself");
    // Parameters are filled in before the map is walked, so `use`, `with` and nested entries can
    // depend on them.
    return written.IsMap() ? ExpandMap(Bind(written), depth + 1) : written;
}

Node Recipes::ExpandMap(const Node& written, int depth) const {
    // The part is the base and the user's own keys are laid over it. An ordinary key replaces the
    // part's value, whereas the lists of entries add up: two `parts` from the part and one from
    // the user make three, the part's first.
    Node expanded = written.Has("use") ? Use(written, depth) : written.MakeMap({});
    for (const auto& [key, value] : written.Entries()) {
        if (HoldsEntries(key)) {
            Node::List entries = expanded[key].Items();
            std::ranges::copy(ExpandEntries(value, depth), std::back_inserter(entries));
            expanded = expanded.With(key, value.MakeList(std::move(entries)));
        } else if (key != "use" && key != "with") {
            expanded = expanded.With(key, ExpandValue(value, depth));
        }
    }
    return expanded;
}

Node Recipes::Use(const Node& user, int depth) const {
    const Node name = user["use"];
    const auto part = parts.find(name.Text());
    if (part == parts.end())
        name.Fail(fmt::format("there is no part '{}'", name.Text()));
    // The part's own `params` serve as defaults. Values in `with` have had the user's parameters
    // substituted by now, so they do not mix with the part's.
    Node parameters = part->second["params"];
    for (const auto& [key, value] : user["with"].Entries()) {
        if (!parameters.Has(key))
            value.Fail(fmt::format("'{}' has no parameter '{}'", name.Text(), key));
        parameters = parameters.With(key, value);
    }
    return ExpandValue(part->second.With("params", parameters), depth);
}

// Lists within lists are flattened in the order written. Repetitions come before ExpandValue, so
// an entry's parameters can use `$index` and the values of its row.
Node::List Recipes::ExpandEntries(const Node& list, int depth) const {
    Node::List entries;
    for (const Node& written : list.OneOrMany()) {
        if (written.IsText())
            written.Fail(fmt::format("expected names with values, not '{}'", written.Text()));
        // A parameter can stand for a whole list of entries, or for none.
        if (!written.IsMap())
            std::ranges::copy(ExpandEntries(written, depth), std::back_inserter(entries));
        else
            for (const Node& repetition : Repetitions(written))
                entries.push_back(ExpandValue(repetition, depth));
    }
    return entries;
}

}
