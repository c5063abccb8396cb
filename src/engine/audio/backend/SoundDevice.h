#pragma once

#include "engine/audio/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <map>

namespace engine {

/// An OpenAL device with Audio::ChannelCount channels. It only plays and pans: Audio works out the loudness.
class SoundDevice {
public:
    struct Shape {
        float gain = 1;
        float pitch = 1;
        Vec3 direction;
        bool loop = false;
    };

    /// Null when there is no such device.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    static std::unique_ptr<SoundDevice> OpenLoopback();

    SoundDevice(ALCdevice* device, ALCcontext* context);
    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Takes a channel that nobody holds, of which there must be one.
    int Start(const AudioClip& clip, float fromSeconds, const Shape& shape);
    void Reshape(int channel, const Shape& shape);

    /// Both give the channel back; a released one plays on to its end.
    void Stop(int channel);
    void Release(int channel) { held.at(static_cast<size_t>(channel)) = false; }

    /// Has the loopback device mix, and appends the result.
    void Render(int frames, std::vector<float>& samples);

private:
    static std::unique_ptr<SoundDevice> WithContext(ALCdevice* device, const ALCint* attributes);
    ALuint BufferOf(const AudioClip& clip);
    size_t FreeChannel() const;

    ALCdevice* device;
    ALCcontext* context;
    std::array<ALuint, Audio::ChannelCount> sources{};
    std::array<bool, Audio::ChannelCount> held{};
    std::map<std::uint64_t, ALuint> buffers;
};

}
