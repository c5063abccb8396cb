/*
 * Steps through PlayList by PlayIndex on one audio source. Play starts the current entry and,
 * unless that entry loops, a timer whose end calls Next, which moves the index on and plays again.
 * The chain ends at a looping entry or past the end of the list. OnStart rewinds through Stop
 * before it plays.
 */
#include "missions/hud/AudioSequencePlayer.h"

#include "core/events/MissionEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "flow/loading/LoadInScenes.h"

using namespace engine;

namespace {

constexpr float FadeSeconds = 0.5f;

}

void AudioData::Describe(TypeBuilder<AudioData>& type) {
    type.Field("Clip", &AudioData::Clip);
    type.Field("Loop", &AudioData::Loop);
    type.Field("EndFrame", &AudioData::EndFrame);
}

void AudioSequencePlayer::Describe(TypeBuilder<AudioSequencePlayer>& type) {
    type.Field("PlayList", &AudioSequencePlayer::PlayList);
    type.Field("PlayOnAwake", &AudioSequencePlayer::PlayOnAwake);
    type.Method("OnStart", &AudioSequencePlayer::OnStart);
    type.Method("Stop", &AudioSequencePlayer::Stop);
    type.Method("Play", &AudioSequencePlayer::Play);
    type.Method("Next", &AudioSequencePlayer::Next);
    type.Method("FadeOut", &AudioSequencePlayer::FadeOut);
}

void AudioSequencePlayer::OnWake() {
    source = GetOwner().Find<AudioSource>();
    if (PlayOnAwake)
        LoadInScenes::OnDoneHandler.Add(this, &AudioSequencePlayer::OnStart);
    MissionEvents::OnMissionFail.Add(this, &AudioSequencePlayer::FadeOut);
    MissionEvents::OnMissionComplete.Add(this, &AudioSequencePlayer::FadeOut);
    MissionEvents::OnSpecialMissionComplete.Add(this, &AudioSequencePlayer::FadeOut);
}

void AudioSequencePlayer::OnDisabled() {
    LoadInScenes::OnDoneHandler.Remove(this, &AudioSequencePlayer::OnStart);
    MissionEvents::OnMissionFail.Remove(this, &AudioSequencePlayer::FadeOut);
    MissionEvents::OnMissionComplete.Remove(this, &AudioSequencePlayer::FadeOut);
    MissionEvents::OnSpecialMissionComplete.Remove(this, &AudioSequencePlayer::FadeOut);
}

void AudioSequencePlayer::OnStart() {
    Stop();
    Play();
}

void AudioSequencePlayer::Stop() {
    PlayIndex = 0;
    if (source)
        source->Stop();
}

void AudioSequencePlayer::Play() {
    // Drops the pending hand-over first, so that a restart or a direct call of Next doesn't leave
    // two timers moving the index.
    StopRoutine(timer);
    // Past the last entry nothing starts: with 3 entries, index 3 returns here.
    if (!source || PlayIndex < 0 || static_cast<size_t>(PlayIndex) >= PlayList.size())
        return;
    const AudioData& entry = PlayList[static_cast<size_t>(PlayIndex)];
    // Ends a fade still running on the source, which would otherwise go on lowering the volume set
    // to 1 below.
    Tweens::StopAllOf(*source);
    source->Clip = entry.Clip;
    source->Loop = entry.Loop;
    if (!entry.Loop) {
        const float length = entry.Clip ? entry.Clip->Length() : 0;
        // A negative EndFrame waits for the clip's length: -1 with a 12-second clip gives 12
        // seconds, while 4 gives 4. A missing clip counts as 0 seconds.
        timer = StartRoutine(NextAfter(entry.EndFrame < 0 ? length : entry.EndFrame));
    }
    source->Volume = 1;
    source->Play();
}

void AudioSequencePlayer::Next() {
    ++PlayIndex;
    Play();
}

void AudioSequencePlayer::FadeOut() {
    if (source)
        Tweens::Field(*source, &AudioSource::Volume, 0.0f, FadeSeconds).InRealTime();
}

Routine AudioSequencePlayer::NextAfter(double seconds) {
    co_await RealSeconds(seconds);
    // Forgotten before Next, because Play stops whatever routine is held here, and that would be
    // this one while it is still running.
    timer = nullptr;
    Next();
}
