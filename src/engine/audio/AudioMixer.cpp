#include "engine/audio/AudioMixer.h"

namespace engine {

void AudioGroup::Describe(TypeBuilder<AudioGroup>& type) {
    type.Field("Decibels", &AudioGroup::Decibels);
    type.Field("HushLoopsWhenPaused", &AudioGroup::HushLoopsWhenPaused);
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
    type.Field("Groups", &AudioMixer::Groups);
}

Ref<AudioGroup> AudioMixer::FindGroup(std::string_view name) const {
    const auto found =
        std::ranges::find_if(Groups, [&](Ref<AudioGroup> group) { return group && group->Name() == name; });
    return found != Groups.end() ? *found : nullptr;
}

}
