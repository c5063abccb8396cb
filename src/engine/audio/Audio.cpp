/*
 * Keeps a list of playing voices, works out how loud each is, and gives the device's limited
 * channels to the loudest. In each presentation frame channels are assigned first, then a
 * recording is rendered, and then the voices move on by frame time. Voices advance whether or not
 * they have a channel, so one that becomes audible again starts at the right position. Each voice
 * added or removed must change its source's voiceCount, on which IsPlaying depends.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/backend/SoundDevice.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

constexpr float QuietestGain = 1e-3f;
constexpr float LowestPitch = 0.05f;
constexpr float HighestPitch = 8;

/// Keeps two sounds of about the same loudness from taking a channel from each other frame after frame.
constexpr float HoldersAdvantage = 1.5f;

// The lower limit keeps positions moving forward, so a sound that does not loop comes to an end
// even at pitch 0. The order of arguments also turns NaN into the lowest pitch.
float PitchOf(const Voice& voice) {
    return std::min(HighestPitch, std::max(LowestPitch, voice.source->Pitch));
}

// A voice holding a channel at gain 0.4 claims 0.6, so a newcomer must be louder than 0.6 to
// displace it.
float ClaimOf(const Voice* voice) {
    return voice->channel == Voice::NoChannel ? voice->gain : voice->gain * HoldersAdvantage;
}

}

Audio::Audio(World& world) : clock(world.GetClock()), random(world.GetEnvironment().seed ^ 0xA0D10) {
    if (!world.GetEnvironment().interactive)
        return;
    device = SoundDevice::OpenSpeakers();
    if (!device)
        LogInfo("There is no sound device, so the game is silent");
}

Audio::~Audio() = default;

void Audio::StopAll(Ref<AudioSource> except) {
    StopWhere([&](const Voice& voice) { return voice.source != except; });
}

bool Audio::StartRecording() {
    // Channel numbers belong to the device about to be closed. Voices give them up here and get
    // new ones from the next device when channels are next assigned.
    for (Voice& voice : voices)
        Silence(voice);
    device.reset();
    device = SoundDevice::OpenLoopback();
    return isRecording = device != nullptr;
}

void Audio::Run(Phase phase) {
    if (phase != Phase::Presentation)
        return;
    // Before Advance, so that a new voice is handed to the device at position 0.
    if (device)
        AssignChannels();
    if (isRecording)
        device->Render(RoundToInt(RecordingRate * FrameSeconds), recording);
    Advance();
}

void Audio::Start(Voice voice) {
    ++voice.source->voiceCount;
    voices.push_back(voice);
}

void Audio::StopWhere(const std::function<bool(const Voice&)>& condition) {
    std::erase_if(voices, [&](Voice& voice) {
        if (!condition(voice))
            return false;
        Silence(voice);
        --voice.source->voiceCount;
        return true;
    });
}

void Audio::Advance() {
    std::erase_if(voices, [&](Voice& voice) {
        // Positions are in seconds of the clip, so at pitch 2 a sound uses up two frames' worth in
        // each frame.
        voice.position += FrameSeconds * PitchOf(voice);
        if (voice.Loops())
            voice.position = Repeat(voice.position, voice.clip->Length());
        if (voice.Loops() || voice.position < voice.clip->Length())
            return false;
        // The device lags a little behind the frames, so the sound is left to ring out.
        if (voice.channel != Voice::NoChannel)
            device->Release(voice.channel);
        --voice.source->voiceCount;
        return true;
    });
}

void Audio::Place(Voice& voice) const {
    const AudioSource& source = *voice.source;
    voice.gain = Clamp01(source.Volume * voice.volume) * Clamp01(MasterVolume);
    // A zero direction is kept for sounds that are not positional, or when there is no listener.
    voice.direction = Vec3(0);
    if (source.Output) {
        const bool hushed = source.Output->HushLoopsWhenPaused && voice.Loops() && clock.Scale() == 0;
        voice.gain *= hushed ? 0 : source.Output->Gain();
    }
    if (source.SpatialBlend > 0 && !ears.empty()) {
        const Vec3 offset = source.GetTransform().Position() - ears.back()->Position();
        // With a SpatialBlend of 0.5 and a GainAt of 0.2, the gain is multiplied by 0.6.
        voice.gain *= Lerp(1, source.GainAt(Length(offset)), source.SpatialBlend);
        // A sound that is near, or only partly positional, is drawn towards the middle.
        const float side = Ratio(Length(offset), Length(offset) + source.MinDistance) * Clamp01(source.SpatialBlend);
        // At a distance equal to MinDistance, side is 0.5 for a fully positional sound, so its
        // direction is halfway between straight ahead and the true one.
        voice.direction = Lerp(Axis::Forward, Normalized(ears.back()->DirectionToLocal(offset)), side);
    }
}

void Audio::AssignChannels() {
    // Rebuilt each frame, since adding or removing voices can invalidate pointers into the vector.
    byLoudness.clear();
    for (Voice& voice : voices) {
        Place(voice);
        if (voice.gain >= QuietestGain)
            byLoudness.push_back(&voice);
        else
            Silence(voice);
    }
    if (byLoudness.size() > ChannelCount) {
        // Only separates the strongest 32 claims from the rest, without sorting either part; the
        // tail is then silenced.
        std::ranges::nth_element(byLoudness, byLoudness.begin() + ChannelCount, std::greater(), ClaimOf);
        for (; byLoudness.size() > ChannelCount; byLoudness.pop_back())
            Silence(*byLoudness.back());
    }
    // Runs after the losers are silenced, so their channels are given back before new sounds
    // start.
    for (Voice* voice : byLoudness) {
        const SoundDevice::Shape shape{voice->gain, PitchOf(*voice), voice->direction, voice->Loops()};
        if (voice->channel == Voice::NoChannel)
            voice->channel = device->Start(*voice->clip, voice->position, shape);
        else
            device->Reshape(voice->channel, shape);
    }
}

// Clearing the channel makes a second call harmless, and without a device no voice has a channel,
// so the null pointer is not touched.
void Audio::Silence(Voice& voice) {
    if (voice.channel != Voice::NoChannel)
        device->Stop(std::exchange(voice.channel, Voice::NoChannel));
}

}
