/*
 * Plays clips through OpenAL on a fixed set of sources, either to the default output or to a
 * loopback device whose mix is read back as float samples. The two Open functions make a device
 * with a context, and the constructor makes that context current before it creates the sources.
 * Start picks a channel, uploads the clip's samples on first use and marks the channel held;
 * Reshape adjusts it while it plays, and giving it back lets FreeChannel choose it again.
 */
#include "engine/audio/backend/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return WithContext(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   Audio::RecordingRate,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    return WithContext(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<SoundDevice> SoundDevice::WithContext(ALCdevice* device, const ALCint* attributes) {
    if (!device)
        return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes))
        return std::make_unique<SoundDevice>(device, context);
    // No SoundDevice took ownership, so its destructor will not close the device.
    alcCloseDevice(device);
    return nullptr;
}

SoundDevice::SoundDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
    alcMakeContextCurrent(context);
    // Turns off OpenAL's attenuation by distance, so a source's position gives only its direction
    // and the gain in Shape is not reduced further.
    alDistanceModel(AL_NONE);
    alGenSources(Audio::ChannelCount, sources.data());
}

SoundDevice::~SoundDevice() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached
    // to a source. Both need the context, which is therefore destroyed after them, and the device
    // last.
    alDeleteSources(Audio::ChannelCount, sources.data());
    for (const auto& entry : buffers)
        alDeleteBuffers(1, &entry.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

int SoundDevice::Start(const AudioClip& clip, float fromSeconds, const Shape& shape) {
    const size_t channel = FreeChannel();
    const ALuint source = sources.at(channel);
    held[channel] = true;
    // The channel may still be sounding after a release, and OpenAL does not let the buffer of a
    // playing source be changed.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcef(source, AL_SEC_OFFSET, fromSeconds);
    Reshape(static_cast<int>(channel), shape);
    alSourcePlay(source);
    return static_cast<int>(channel);
}

void SoundDevice::Reshape(int channel, const Shape& shape) {
    const ALuint source = sources.at(static_cast<size_t>(channel));
    alSourcef(source, AL_GAIN, shape.gain);
    alSourcef(source, AL_PITCH, shape.pitch);
    alSourcei(source, AL_LOOPING, shape.loop);
    // OpenAL's listener faces -z.
    alSource3f(source, AL_POSITION, shape.direction.x, shape.direction.y, -shape.direction.z);
}

void SoundDevice::Stop(int channel) {
    alSourceStop(sources.at(static_cast<size_t>(channel)));
    Release(channel);
}

void SoundDevice::Render(int frames, std::vector<float>& samples) {
    const size_t start = samples.size();
    // Two floats per frame for stereo: 512 frames add 1024 samples behind those already present.
    samples.resize(start + 2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(device, &samples[start], frames);
}

ALuint SoundDevice::BufferOf(const AudioClip& clip) {
    // A clip seen for the first time gets a new entry of 0, which OpenAL never hands out as a
    // buffer name, so 0 means not uploaded yet.
    ALuint& buffer = buffers[clip.GetHandle().Id()];
    if (buffer == 0) {
        const std::vector<std::int16_t> samples = clip.ReadSamples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(std::span(samples).size_bytes()), clip.SampleRate());
    }
    return buffer;
}

// Prefers the lowest channel that is neither held nor playing. Failing that, it returns the last
// unheld one, whose sound Start then cuts off. With every channel held it returns sources.size(),
// which makes sources.at in Start throw.
size_t SoundDevice::FreeChannel() const {
    size_t ringing = sources.size();
    for (size_t channel = 0; channel < sources.size(); ++channel) {
        if (held[channel])
            continue;
        ALint state = AL_STOPPED;
        alGetSourcei(sources[channel], AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING)
            return channel;
        ringing = channel;
    }
    return ringing;
}

}
