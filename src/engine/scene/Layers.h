#pragma once

#include "engine/content/TypeBuilder.h"

namespace engine {

constexpr int LayerCount = 32;

/// A set of layers. Content writes one name, a list of names, or `all`.
struct LayerMask {
    int bits = 0;

    static void Describe(TypeBuilder<LayerMask>& type);

    static constexpr LayerMask All() { return {~0}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < LayerCount ? 1 << layer : 0}; }

    constexpr bool Has(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// The names of the layers that sort objects for physics and cameras, from `layers` in layers.yaml.
class Layers {
public:
    explicit Layers(const Node& names);

    /// Throws for an unknown name.
    int Index(std::string_view name) const;
    int Read(const Node& name) const;

    LayerMask Mask(std::initializer_list<std::string_view> layerNames) const;
    const std::vector<std::string>& Names() const { return names; }

private:
    std::vector<std::string> names;
};

}
