/*
 * Gives anchors and margins their short forms in content. Describe registers a shorthand reader
 * next to the named fields, and that reader picks the form by the node's kind and its number of
 * items.
 */
#include "engine/ui/Anchoring.h"

#include "engine/content/ContentReader.h"

namespace engine {

namespace {

Anchor NamedAnchor(const Node& name) {
    static const std::map<std::string_view, Anchor> anchors{
        {"TopLeft", Anchor::At({0, 1})},       {"Top", Anchor::At({0.5f, 1})},
        {"TopRight", Anchor::At({1, 1})},      {"Left", Anchor::At({0, 0.5f})},
        {"Center", Anchor::At({0.5f, 0.5f})},  {"Right", Anchor::At({1, 0.5f})},
        {"BottomLeft", Anchor::At({0, 0})},    {"Bottom", Anchor::At({0.5f, 0})},
        {"BottomRight", Anchor::At({1, 0})},   {"Fill", Anchor::Fill()},
        {"FillTop", {{0, 1}, {1, 1}}},         {"FillBottom", {{0, 0}, {1, 0}}},
        {"FillLeft", {{0, 0}, {0, 1}}},        {"FillRight", {{1, 0}, {1, 1}}},
        {"FillWidth", {{0, 0.5f}, {1, 0.5f}}}, {"FillHeight", {{0.5f, 0}, {0.5f, 1}}},
    };
    const auto found = anchors.find(name.Text());
    if (found != anchors.end())
        return found->second;
    std::string choices;
    for (const auto& [known, anchor] : anchors)
        choices += fmt::format("{}{}", choices.empty() ? "" : ", ", known);
    // Fail must not come back, as nothing is returned after it. The map is sorted, so the choices
    // are listed alphabetically.
    name.Fail(fmt::format("'{}' is no anchor; choose from {}", name.Text(), choices));
}

void ReadAnchor(Anchor& anchor, const Node& node, ContentReader& reader) {
    if (node.IsText()) {
        anchor = NamedAnchor(node);
    } else if (node.Items().size() == 2) {
        anchor = Anchor::At(reader.Read<Vec2>(node));
    } else {
        const Vec4 edges = reader.Read<Vec4>(node);
        // Left and bottom make the lower corner, right and top the upper one: [0, 0.5, 1, 1] is
        // the top half.
        anchor = {{edges.x, edges.y}, {edges.z, edges.w}};
    }
}

void ReadMargin(Margin& margin, const Node& node, ContentReader& reader) {
    const bool paired = node.IsList() && node.Items().size() == 2;
    // A pair serves opposite edges: [10, 4] becomes (10, 4, 10, 4), so left and right get 10, top
    // and bottom 4. Unlike in an anchor, the second number is the top.
    const Vec4 edges = paired ? Vec4(reader.Read<Vec2>(node), reader.Read<Vec2>(node)) : reader.Read<Vec4>(node);
    margin = {edges.x, edges.y, edges.z, edges.w};
}

}

void Anchor::Describe(TypeBuilder<Anchor>& type) {
    type.Shorthand(ReadAnchor).Field("min", &Anchor::min).Field("max", &Anchor::max);
}

void Margin::Describe(TypeBuilder<Margin>& type) {
    type.Shorthand(ReadMargin).Field("left", &Margin::left).Field("top", &Margin::top);
    type.Field("right", &Margin::right).Field("bottom", &Margin::bottom);
}

}
