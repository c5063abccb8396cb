/*
 * Translates layer names into indices and bit masks. A name's position in the list is its layer
 * number, so reordering the list changes what stored numbers and masks mean.
 */
#include "engine/scene/Layers.h"

#include "engine/content/ContentReader.h"
#include "engine/scene/World.h"

namespace engine {

void LayerMask::Describe(TypeBuilder<LayerMask>& type) {
    type.Field("bits", &LayerMask::bits);
    type.Shorthand([](LayerMask& mask, const Node& node, ContentReader& reader) {
        // Starts from the empty set, so that bits the mask held before do not mix with the listed
        // ones. Names at positions 0 and 3 give 1 | 8 = 9.
        mask = {};
        for (const Node& name : node.OneOrMany())
            mask = mask | (name.Text() == "all" ? All() : Of(reader.GetWorld().GetLayers().Read(name)));
    });
}

Layers::Layers(const Node& list) {
    for (const Node& name : list.Items())
        names.push_back(name.Text());
    if (names.size() > LayerCount)
        list.Fail(fmt::format("there can be {} layers at most", LayerCount));
}

int Layers::Index(std::string_view name) const {
    // Of two equal names the first is found.
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw std::out_of_range(fmt::format("there is no layer '{}'", name));
    return static_cast<int>(found - names.begin());
}

int Layers::Read(const Node& name) const {
    // Reports an unknown name at the content node that holds it.
    try {
        return Index(name.Text());
    } catch (const std::out_of_range& error) {
        name.Fail(error.what());
    }
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> layerNames) const {
    LayerMask mask;
    for (const std::string_view name : layerNames)
        mask = mask | LayerMask::Of(Index(name));
    return mask;
}

}
