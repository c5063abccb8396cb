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

/// Groups that sources play into, and the volumes among theirs that the game may set by name.
class AudioMixer : public Asset {
public:
    /// A group's volume under a name of its own, as a settings screen knows it.
    struct ExposedVolume {
        std::string Name;
        Ref<AudioGroup> Group;

        static void Describe(TypeBuilder<ExposedVolume>& type);
    };

    std::vector<Ref<AudioGroup>> Groups;
    std::vector<ExposedVolume> Exposed;

    static void Describe(TypeBuilder<AudioMixer>& type);

    Ref<AudioGroup> FindGroup(std::string_view name) const;

    /// False when no volume of that name is exposed. The decibels are kept within the silent ones and 0.
    bool SetExposedDecibels(std::string_view name, float decibels);
    std::optional<float> GetExposedDecibels(std::string_view name) const;

private:
    Ref<AudioGroup> FindExposed(std::string_view name) const;
};

}
