/*
 * Renders a recipe into the bytes of a WAV file. MakeSound reads the keys that concern the whole
 * sound, takes them off, and gives the rest to a Player as the outermost layer. Play mixes a
 * layer's own wave, its notes and its inner layers, calling itself for the latter two, and then
 * applies the effects. The result is looped or cut to length, mixed to one channel if wanted, and
 * only then scaled to the peak, since those steps change the level.
 */
#include "bake/sounds/Sound.h"

#include "bake/Bytes.h"
#include "bake/recipes/Values.h"
#include "bake/sounds/Effects.h"
#include "bake/sounds/Score.h"

namespace bake {

using namespace engine;

namespace {

// The order must match the names given to Choice in MakeSound, whose result is cast straight to
// this type.
enum class Loop { None, Steady, Tails };

constexpr int DefaultRate = 32000;
constexpr float DefaultPeak = 0.85f;
constexpr float HighestPeak = 0.95f;
constexpr float MaxSeconds = 600;

/// Long enough that an end makes no click.
constexpr float EdgeSeconds = 0.004f;

/// A decay is cut off after this many of its time constants.
constexpr float DecaysHeard = 7;

float Seconds(const Node& written, float fallback) {
    const float seconds = Number(written, fallback);
    if (seconds < 0 || seconds > MaxSeconds)
        written.Fail(fmt::format("expected 0 to {} seconds", MaxSeconds));
    return seconds;
}

/// Plays a tree of layers. Each source gets a noise of its own, the same in every run.
class Player {
public:
    Signal Play(const Node& layer, Playing playing) {
        layer.AllowKeys({"wave",   "pitch",  "fm",    "depth",   "unison",  "detune",    "layers",
                         "notes",  "voice",  "step",  "gate",    "times",   "transpose", "start",
                         "length", "attack", "decay", "sustain", "release", "lowpass",   "bandpass",
                         "drive",  "gain",   "pan",   "echo",    "reverb",  "highpass",  "resonance"});
        if (layer["length"])
            playing.held = playing.span = Seconds(layer["length"], 0);
        playing.span = std::max(playing.span, playing.held + Seconds(layer["release"], 0));
        // What dies away by itself, as a drum does, rings on however short its note.
        if (layer["decay"] && !layer["sustain"] && !layer["release"])
            playing.span = Seconds(layer["attack"], 0) + Seconds(layer["decay"], 0) * DecaysHeard;

        // Only a layer with a wave takes a number, in the order of playing, so a source put in
        // front of others changes their noise. Without a wave the signal starts empty and grows as
        // parts are added.
        Signal signal = layer["wave"] ? PlayWave(layer, playing, ++sources) : Signal{playing.rate};
        signal.FadeOut(EdgeSeconds);
        if (layer["notes"])
            signal.Add(PlayNotes(layer, playing), 0);
        for (const Node& inner : layer["layers"].Items())
            signal.Add(Play(inner, playing), Seconds(inner["start"], 0));
        ApplyEffects(signal, layer, playing);
        return signal;
    }

private:
    Signal PlayNotes(const Node& layer, Playing playing) {
        constexpr float ConcertPitch = 440;
        constexpr int MaxTimes = 256;
        const Score score = Score::Read(layer["notes"]);
        const float step = Number(layer["step"]);
        const float gate = Number(layer["gate"], 0.9f);
        const Node::List shifts = layer["transpose"].OneOrMany();
        const int times = Count(layer["times"], std::max(1, static_cast<int>(shifts.size())), 1, MaxTimes);
        if (!layer["voice"] || step <= 0)
            layer.Fail("notes need a voice and a step");

        Signal line{playing.rate};
        // Each pitch and length is rendered once and mixed in again wherever it returns. Strength
        // stays out of the key because it is applied in the mix.
        std::map<std::pair<float, int>, Signal> played;
        for (int time = 0; time < times; ++time) {
            const float shift = shifts.empty() ? 0 : Number(shifts[static_cast<size_t>(time) % shifts.size()]);
            for (const Score::Note& note : score.notes) {
                playing.note = ConcertPitch * std::exp2((static_cast<float>(note.key) + shift) / 12);
                // The gate shortens only the last step: length 2, gate 0.9 and step 0.25 hold for
                // (1 + 0.9) * 0.25 = 0.475 seconds.
                playing.held = playing.span = (static_cast<float>(note.length - 1) + gate) * step;
                const auto [entry, isNew] = played.try_emplace({playing.note, note.length});
                if (isNew)
                    entry->second = Play(layer["voice"], playing);
                line.Add(entry->second, static_cast<float>(time * score.length + note.start) * step, note.strength);
            }
        }
        return line;
    }

    std::uint64_t sources = 0;
};

/// Keeps the second of two rounds, by when filters and echoes have settled, and blends its end into the first's.
void CloseSteadyLoop(Signal& signal, size_t count) {
    signal.frames.resize(2 * count);
    // The last frame becomes wholly the first round's last, which is what came before the first
    // frame kept, so the seam runs on unbroken. Going back from there, the second round takes over
    // within an eighth of the length.
    const size_t blend = count / 8;
    for (size_t back = 1; back <= blend; ++back)
        signal.frames[2 * count - back] = Lerp(signal.frames[count - back], signal.frames[2 * count - back],
                                               static_cast<float>(back - 1) / static_cast<float>(blend));
    signal.frames.erase(signal.frames.begin(), signal.frames.begin() + static_cast<std::ptrdiff_t>(count));
}

/// Lets what rings on past the end sound over the beginning.
void FoldTails(Signal& signal, size_t count) {
    // The modulo wraps a tail longer than a whole round too: with a count of 100, frame 250 lands
    // on frame 50.
    for (size_t index = count; index < signal.frames.size(); ++index)
        signal.frames[index % count] += signal.frames[index];
}

std::string Wav(const Signal& signal, std::uint16_t channels) {
    constexpr std::uint16_t Pcm = 1;
    constexpr std::uint16_t Bits = 16;
    constexpr std::uint32_t FormatSize = 16;
    // Bytes between the size field and the samples: 4 for WAVE, 24 for the format chunk and 8 for
    // the head of the data chunk.
    constexpr std::uint32_t HeadersSize = 36;
    const auto frameSize = static_cast<std::uint16_t>(channels * Bits / 8);
    const auto rate = static_cast<std::uint32_t>(signal.rate);
    const auto size = static_cast<std::uint32_t>(signal.frames.size() * frameSize);

    std::string file = "RIFF";
    AppendBytes(file, HeadersSize + size);
    AppendBytes(file += "WAVEfmt ", FormatSize, Pcm, channels, rate, rate * frameSize, frameSize, Bits);
    AppendBytes(file += "data", size);
    for (const Vec2& frame : signal.frames)
        for (int channel = 0; channel < channels; ++channel)
            AppendBytes(file, static_cast<std::int16_t>(RoundToInt(frame[channel] * INT16_MAX)));
    return file;
}

}

std::string MakeSound(const Node& recipe, const std::string&) {
    const auto loop = static_cast<Loop>(Choice(recipe["loop"], {"none", "steady", "tails"}));
    const bool isStereo = Flag(recipe["stereo"]);
    const float length = Seconds(recipe["length"], 0);
    const float peak = Number(recipe["peak"], DefaultPeak);
    if (length < EdgeSeconds)
        recipe.Fail("a sound needs a length");
    if (peak <= 0 || peak > HighestPeak)
        recipe["peak"].Fail(fmt::format("the peak must lie between 0 and {}", HighestPeak));

    Playing playing{.rate = static_cast<float>(Count(recipe["rate"], DefaultRate, 8000, 48000))};
    playing.period = loop == Loop::Steady ? length : 0;
    // A steady loop is played for two rounds, so 4 seconds become 8, and CloseSteadyLoop keeps the
    // second.
    playing.held = playing.span = length + playing.period;
    // Left in place, `length` would set the hold back to one round in Play, and `loop` is not
    // among the keys that a layer may have.
    Node layer = recipe;
    for (const char* key : {"length", "loop", "stereo", "peak", "rate"})
        layer = layer.Without(key);
    Signal signal = Player().Play(layer, playing);
    RemoveOffset(signal);

    const size_t count = signal.FramesIn(length);
    if (loop == Loop::Steady)
        CloseSteadyLoop(signal, count);
    else if (loop == Loop::Tails)
        FoldTails(signal, count);
    // Comes after the folding, which needs the frames that this cuts off. A signal that is too
    // short is filled up with silence.
    signal.frames.resize(count);
    // Loops get no fade, since their end must meet their beginning. A sound of 1 second fades over
    // 0.2 seconds, one of 2 seconds or more over 0.4.
    if (loop == Loop::None)
        signal.FadeOut(std::min(length / 5, 0.4f));
    if (!isStereo)
        for (Vec2& frame : signal.frames)
            frame = Vec2(frame.x + frame.y);
    signal.Normalize(peak);
    return Wav(signal, isStereo ? 2 : 1);
}

}
