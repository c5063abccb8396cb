/*
 * Shapes a layer's stereo signal in place. ApplyEffects reads the layer's keys and runs the stages
 * one after another, each on the result of the one before, so distortion acts on the sound with
 * its envelope, and echo and reverberation repeat it with gain and pan applied. A Control is
 * advanced once a frame, so each serves a single pass over the signal. RemoveOffset uses the same
 * filter at a fixed low frequency.
 */
#include "bake/sounds/Effects.h"

#include "bake/recipes/Values.h"

namespace bake {

using namespace engine;

namespace {

enum class Pass { Low, Band, High };

// Close to 1/√2, the highest resonance that raises no peak at the filter's frequency.
constexpr float FlatResonance = 0.707f;
// A thousandth, or -60 dB: the level at which echoes and reverberation count as over.
constexpr float Inaudible = 0.001f;

/// A two-pole state-variable filter, which stays stable however fast its frequency moves.
void Filter(Signal& signal, Pass pass, Control frequency, float resonance) {
    // The tangent below grows without limit towards half the sample rate; at this share it is
    // still only about 10.6.
    constexpr float HighestShare = 0.47f;
    const float damping = 1 / std::max(resonance, 0.1f);
    Vec2 bandState;
    Vec2 lowState;
    for (Vec2& frame : signal.frames) {
        const float slope = std::tan(Pi * Clamp(frequency.Next() / signal.rate, 0, HighestShare));
        // Solves for the present frame from the input and both states, so the states may be
        // updated only after all three outputs are known.
        const Vec2 high = (frame - bandState * (slope + damping) - lowState) / (1 + slope * (slope + damping));
        const Vec2 band = high * slope + bandState;
        const Vec2 low = band * slope + lowState;
        bandState = band + high * slope;
        lowState = low + band * slope;
        // The band output peaks at 1 / damping, so the factor brings its peak to 1 whatever the
        // resonance.
        frame = pass == Pass::Low ? low : pass == Pass::Band ? band * damping : high;
    }
}

void Envelope(Signal& signal, const Node& layer, float held) {
    const float attack = Number(layer["attack"], 0);
    const float decay = Number(layer["decay"], 0);
    const float sustain = Number(layer["sustain"], 0);
    const float release = Number(layer["release"], 0);
    // Without any times the layer keeps its level. Going on would fade it towards a `sustain` that
    // is 0 by default.
    if (attack + decay + release == 0)
        return;
    for (size_t index = 0; index < signal.frames.size(); ++index) {
        const float time = static_cast<float>(index) / signal.rate;
        // Rises in a straight line, then nears `sustain` exponentially: one `decay` after the
        // attack about 0.37 of the way is left, so a sustain of 0.5 stands at 0.68.
        const float level = time < attack ? time / attack : Lerp(sustain, 1, std::exp(Ratio(attack - time, decay)));
        // Squared below, so halfway through the release the level is down to a quarter.
        const float remaining = 1 - InverseLerp(held, held + release, time);
        signal.frames[index] *= level * remaining * remaining;
    }
}

void Echo(Signal& signal, const Node& settings) {
    constexpr float MaxFeedback = 0.9f;
    const Vec2 values = Numbers<2>(settings);
    const size_t delay = std::max<size_t>(1, signal.FramesIn(values.x));
    const float feedback = Clamp(values.y, Inaudible, MaxFeedback);
    // Makes room for the echoes until they are inaudible: at a feedback of 0.5, log(0.001) /
    // log(0.5) is 9.97, which adds 9 delays. The limits on `feedback` keep the divisor away from
    // zero and leave room for at least one.
    signal.frames.resize(signal.frames.size() + delay * static_cast<size_t>(std::log(Inaudible) / std::log(feedback)));
    // Each echo changes sides, and is duller than the last.
    Vec2 dulled;
    for (size_t index = delay; index < signal.frames.size(); ++index) {
        // The frame read here already holds earlier echoes, which is how one echo leads to the
        // next.
        dulled = Lerp(dulled, signal.frames[index - delay], 0.4f);
        signal.frames[index] += Vec2(dulled.y, dulled.x) * feedback;
    }
}

/// The reverberation of one channel: damped combs side by side, then all-passes that smear their echoes.
std::vector<float> Room(const Signal& signal, int channel, float seconds) {
    constexpr std::array CombDelays{0.0297f, 0.0331f, 0.0371f, 0.0411f, 0.0437f, 0.0503f, 0.0571f, 0.0647f};
    constexpr std::array SmearDelays{0.0126f, 0.01f, 0.0077f, 0.0051f};
    // Slightly longer delays on the second channel make the two sides differ.
    const float stretch = channel == 0 ? 1 : 1.043f;

    std::vector<float> wet(signal.frames.size());
    for (const float delay : CombDelays) {
        std::vector<float> line(signal.FramesIn(delay * stretch));
        // Sound goes round every `delay` seconds and has to fall to a thousandth after `seconds`.
        // For 0.05 and 1 this gives 0.708, and 0.708 to the 20th is 0.001.
        const float feedback = std::pow(Inaudible, delay / seconds);
        float dulled = 0;
        for (size_t index = 0; index < wet.size(); ++index) {
            // The slot still holds what was stored one line length ago, so it must be read before
            // it is overwritten.
            float& slot = line[index % line.size()];
            dulled += (slot - dulled) * 0.6f;
            wet[index] += dulled / 4;
            slot = signal.frames[index][channel] + dulled * feedback;
        }
    }
    for (const float delay : SmearDelays) {
        std::vector<float> line(signal.FramesIn(delay * stretch));
        for (size_t index = 0; index < wet.size(); ++index) {
            float& slot = line[index % line.size()];
            // The factors here and in the next line must stay equal; that is what lets all
            // frequencies through at the same level.
            const float output = slot - wet[index] * 0.6f;
            slot = wet[index] + output * 0.6f;
            wet[index] = output;
        }
    }
    return wet;
}

void Reverberate(Signal& signal, const Node& settings) {
    const Vec2 values = Numbers<2>(settings);
    // Room divides by the length.
    if (values.y <= 0)
        settings.Fail("the reverberation needs a length");
    // The added silence comes first, because Room fills only as many frames as the signal has.
    signal.frames.resize(signal.frames.size() + signal.FramesIn(values.y));
    for (int channel = 0; channel < 2; ++channel) {
        const std::vector<float> wet = Room(signal, channel, values.y);
        for (size_t index = 0; index < wet.size(); ++index)
            signal.frames[index][channel] += wet[index] * values.x;
    }
}

}

void ApplyEffects(Signal& signal, const Node& layer, const Playing& playing) {
    const auto control = [&](const char* key) { return Control(layer[key], 1, signal.rate, playing.note); };
    // A layer may ask for several filters, which then run in this order with the same resonance.
    for (const auto& [key, pass] :
         {std::pair{"lowpass", Pass::Low}, {"bandpass", Pass::Band}, {"highpass", Pass::High}})
        if (layer[key])
            Filter(signal, pass, control(key), Number(layer["resonance"], FlatResonance));
    Envelope(signal, layer, playing.held);

    if (layer["drive"]) {
        signal.Normalize(Number(layer["drive"]));
        for (Vec2& frame : signal.frames)
            frame = glm::tanh(frame);
    }
    const float pan = Number(layer["pan"], 0);
    Control gain = control("gain");
    // A pan of 0 leaves both sides whole, 0.5 halves the first, and -1 silences the second.
    for (Vec2& frame : signal.frames)
        frame *= Vec2(Clamp01(1 - pan), Clamp01(1 + pan)) * gain.Next();

    if (layer["echo"])
        Echo(signal, layer["echo"]);
    if (layer["reverb"])
        Reverberate(signal, layer["reverb"]);
}

void RemoveOffset(Signal& signal) {
    constexpr float LowestHertz = 24;
    Filter(signal, Pass::High, Control({}, LowestHertz, signal.rate, 0), FlatResonance);
}

}
