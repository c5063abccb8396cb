#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class RunningRoutine;
}

/// One piece of a battle's play list: its clip, and whether it loops for good or hands over to the next piece at its
/// end, or after `EndFrame` seconds when that is 0 or more.
struct AudioData {
    engine::Ref<engine::AudioClip> Clip;
    bool Loop = false;
    float EndFrame = -1;

    static void Describe(engine::TypeBuilder<AudioData>& type);
};

/// Plays a battle's music: an opening piece, then the next ones in turn, usually ending in one that loops. It starts
/// when the player starts the battle on the loading screen, and fades out when the mission is won or lost. Its
/// timers count real time, so the music goes on through a pause.
class AudioSequencePlayer : public engine::Component {
public:
    std::vector<AudioData> PlayList;
    bool PlayOnAwake = true;
    int PlayIndex = 0;

    static void Describe(engine::TypeBuilder<AudioSequencePlayer>& type);

    void OnStart();
    void Stop();
    void Play();
    void Next();
    void FadeOut();

protected:
    void OnWake() override;
    void OnDisabled() override;

private:
    engine::Routine NextAfter(double seconds);

    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::RunningRoutine> timer;
};
