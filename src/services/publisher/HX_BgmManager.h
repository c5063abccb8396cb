#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}

/// The channel build's own music player: one looped track, switched on and off by its events, with the switch and
/// the volume in the plain preferences. The first player stays for the whole run.
class HX_BgmManager : public engine::Component {
public:
    using BGM_Event = engine::Event<>;

    static constexpr const char* BGM_TYPE = "BGM_TYPE";
    static constexpr const char* BGM_VOLUME_TYPE = "BGM_VOLUME_TYPE";
    static constexpr int DefaultVolume = 6;
    static constexpr int LoudestVolume = 10;

    static inline engine::Ref<HX_BgmManager> instance;
    static inline BGM_Event BGM_ON;
    static inline BGM_Event BGM_OFF;

    engine::Ref<engine::AudioClip> _backGroundMusic;

    static void Describe(engine::TypeBuilder<HX_BgmManager>& type);

    void BGM_Play();
    void BGM_Stop();
    void SetVolume(float volume);

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    engine::Ref<engine::AudioSource> source;
};
