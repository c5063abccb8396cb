/*
 * Looks up volume groups by name and lets exposed names read or set a group's decibels. The value
 * is stored on the group itself, so it affects every source that plays into that group.
 */
#include "engine/audio/AudioMixer.h"

namespace engine {

void AudioGroup::Describe(TypeBuilder<AudioGroup>& type) {
    type.Field("Decibels", &AudioGroup::Decibels);
    type.Field("HushLoopsWhenPaused", &AudioGroup::HushLoopsWhenPaused);
}

void AudioMixer::ExposedVolume::Describe(TypeBuilder<ExposedVolume>& type) {
    type.Field("Name", &ExposedVolume::Name);
    type.Field("Group", &ExposedVolume::Group);
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
    type.Field("Groups", &AudioMixer::Groups);
    type.Field("Exposed", &AudioMixer::Exposed);
}

// Null entries are skipped, and the first group of that name wins.
Ref<AudioGroup> AudioMixer::FindGroup(std::string_view name) const {
    const auto found =
        std::ranges::find_if(Groups, [&](Ref<AudioGroup> group) { return group && group->Name() == name; });
    return found != Groups.end() ? *found : nullptr;
}

bool AudioMixer::SetExposedDecibels(std::string_view name, float decibels) {
    const Ref<AudioGroup> group = FindExposed(name);
    // -100 is stored as -80, where Gain gives exactly 0, and 5 is stored as 0, which leaves the
    // volume unchanged.
    if (group)
        group->Decibels = std::clamp(decibels, AudioGroup::SilentDecibels, 0.0f);
    return static_cast<bool>(group);
}

std::optional<float> AudioMixer::GetExposedDecibels(std::string_view name) const {
    const Ref<AudioGroup> group = FindExposed(name);
    return group ? std::optional(group->Decibels) : std::nullopt;
}

// Null means either an unknown name or an entry without a group; both callers treat the two alike.
Ref<AudioGroup> AudioMixer::FindExposed(std::string_view name) const {
    const auto found = std::ranges::find(Exposed, name, &ExposedVolume::Name);
    return found != Exposed.end() ? found->Group : nullptr;
}

}
