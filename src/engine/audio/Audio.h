#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/scene/System.h"

#include <span>

namespace engine {

class SoundDevice;

/// One clip that a source is playing.
struct Voice {
    static constexpr int NoChannel = -1;

    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    float volume = 1;
    bool once = false;
    float position = 0;

    /// How loud it is at the ear, and where it comes from in the ear's space.
    float gain = 0;
    Vec3 direction;
    int channel = NoChannel;

    bool Loops() const { return !once && source->Loop; }
};

/// Keeps time for every sound, and lets the device play the loudest of them. Without a device the game goes on
/// alike, in silence.
class Audio : public System {
public:
    /// How many sounds are heard at once. The others run on unheard.
    static constexpr int ChannelCount = 32;
    static constexpr int RecordingRate = 48000;

    float MasterVolume = 1;

    explicit Audio(World& world);
    ~Audio() override;

    std::span<const Voice> Voices() const { return voices; }

    /// For choices that are only heard, such as which of a sound's clips plays, so that they leave a run alike.
    Random& GetRandom() { return random; }
    void StopAll(Ref<AudioSource> except = nullptr);

    /// From now on mixes into memory, frame by frame, instead of to the speakers. False when that is not possible.
    bool StartRecording();

    /// What was mixed since the last call: left and right in turn.
    std::vector<float> TakeRecording() { return std::exchange(recording, {}); }

    void Run(Phase phase) override;

private:
    friend class AudioListener;
    friend class AudioSource;

    void Start(Voice voice);
    void StopWhere(const std::function<bool(const Voice&)>& condition);
    void Advance();
    void Place(Voice& voice) const;
    void AssignChannels();
    void Silence(Voice& voice);

    const Clock& clock;
    Random random;
    std::unique_ptr<SoundDevice> device;
    std::vector<Voice> voices;
    std::vector<Voice*> byLoudness;
    std::vector<Ref<Transform>> ears;
    std::vector<float> recording;
    bool isRecording = false;
};

}
