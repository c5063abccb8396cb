/*
 * Fills a signal with a layer's wave, either as noise in one pass or as one to eight detuned tones
 * laid over each other. PlayWave sizes the signal by the span and picks the way. Tones walk a
 * phase forward by pitch over rate, while noise draws from a generator seeded by the caller, so
 * the same seed gives the same noise.
 */
#include "bake/sounds/Sources.h"

#include "bake/recipes/Values.h"
#include "engine/math/Random.h"

namespace bake {

using namespace engine;

namespace {

// The order must match the names in PlayWave, which sends everything from Noise on to AddNoise.
enum class Wave { Sine, Triangle, Saw, Square, Noise, Rumble, Crackle };

constexpr int MaxUnison = 8;
constexpr float DefaultDetune = 0.006f;
constexpr float RumbleHertz = 120;

float Fraction(float value) {
    return value - std::floor(value);
}

/// Rounds off a jump in a wave, which would otherwise fold back from above the highest frequency.
float JumpCorrection(float phase, float step) {
    if (phase < step)
        return -std::pow(1 - phase / step, 2.0f);
    return phase > 1 - step ? std::pow(1 + (phase - 1) / step, 2.0f) : 0;
}

float Saw(float phase, float step) {
    // With a step of 0.1, phase 0 gives -1 + 1 = 0 and a phase just under 1 gives nearly 1 - 1 =
    // 0, so the fall passes through the middle.
    return 2 * phase - 1 - JumpCorrection(phase, step);
}

float Sample(Wave wave, float phase, float step) {
    switch (wave) {
    case Wave::Triangle: return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
    case Wave::Saw: return Saw(Fraction(phase + 0.5f), step);
    // Two saws half a cycle apart: at phase 0.25 this is 0.5 + 0.5 = 1, and at 0.75 it is -1.
    case Wave::Square: return Saw(Fraction(phase + 0.5f), step) - Saw(phase, step);
    default: return std::sin(2 * Pi * phase);
    }
}

/// Adds one of the layer's voices. `side` runs from -1 to 1 across them, and sets both tuning and place.
void AddTone(Signal& signal, Wave wave, const Node& layer, const Playing& playing, float side, double phase) {
    Control pitch(layer["pitch"], playing.note, signal.rate, playing.note);
    Control depth(layer["depth"], 1, signal.rate, playing.note);
    const float ratio = Number(layer["fm"], 0);
    const float tuning = 1 + side * Number(layer["detune"], DefaultDetune);
    const Vec2 place = 1.0f + Vec2(-side, side) * 0.6f;
    for (Vec2& frame : signal.frames) {
        const float step = pitch.Next() * tuning / signal.rate;
        // The phase is wrapped only for the sample, as wrapping it earlier would make the
        // modulator jump at ratios that are not whole.
        const double bent = ratio == 0 ? phase : phase + depth.Next() * std::sin(2 * Pi * phase * ratio) / (2 * Pi);
        frame += place * Sample(wave, static_cast<float>(bent - std::floor(bent)), step);
        phase += step;
    }
}

void AddNoise(Signal& signal, Wave wave, const Node& layer, const Playing& playing, std::uint64_t seed) {
    Control density(layer["pitch"], playing.note, signal.rate, playing.note);
    const size_t period = signal.FramesIn(playing.period);
    const float follow = 2 * Pi * RumbleHertz / signal.rate;
    Random random(seed);
    float rumble = 0;
    for (size_t index = 0; index < signal.frames.size(); ++index) {
        // Starting the generator again gives both rounds of a steady loop the same noise.
        if (period > 0 && index % period == 0)
            random = Random(seed);
        const float white = random.Range(-1.0f, 1.0f);
        rumble += (white / std::sqrt(follow) - rumble) * follow;
        // The chance per frame makes `pitch` the average number of clicks a second: 32 at a rate
        // of 32000 is one frame in a thousand.
        if (wave == Wave::Crackle)
            signal.frames[index] = Vec2(random.Value() < density.Next() / signal.rate ? white : 0);
        else
            signal.frames[index] = Vec2(wave == Wave::Rumble ? rumble : white);
    }
}

}

Signal PlayWave(const Node& layer, const Playing& playing, std::uint64_t seed) {
    const auto wave =
        static_cast<Wave>(Choice(layer["wave"], {"sine", "triangle", "saw", "square", "noise", "rumble", "crackle"}));
    Signal signal{playing.rate};
    signal.frames.resize(signal.FramesIn(playing.span));
    if (wave >= Wave::Noise) {
        AddNoise(signal, wave, layer, playing, seed);
        return signal;
    }
    const int voices = Count(layer["unison"], 1, 1, MaxUnison);
    Random random(seed);
    for (int voice = 0; voice < voices; ++voice) {
        const float side = Ratio(static_cast<float>(2 * voice + 1 - voices), static_cast<float>(voices - 1));
        AddTone(signal, wave, layer, playing, side, voices > 1 ? random.Value() : 0);
    }
    // Voices out of step add up by power, so four are divided by 2 and not by 4.
    for (Vec2& frame : signal.frames)
        frame /= std::sqrt(static_cast<float>(voices));
    return signal;
}

}
