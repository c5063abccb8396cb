#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"

namespace engine {

/// A volume that many sources share.
class AudioGroup : public Asset {
public:
    static constexpr float SilentDecibels = -80;

    float Decibels = 0;

    /// Keeps the group's loops, such as engines, quiet while game time stands still.
    bool HushLoopsWhenPaused = false;

    static void Describe(TypeBuilder<AudioGroup>& type);

    float Gain() const { return Decibels <= SilentDecibels ? 0 : std::pow(10.0f, Decibels / 20); }
};

/// The groups whose volumes the game may set by name.
class AudioMixer : public Asset {
public:
    std::vector<Ref<AudioGroup>> Groups;

    static void Describe(TypeBuilder<AudioMixer>& type);

    Ref<AudioGroup> FindGroup(std::string_view name) const;
};

}
