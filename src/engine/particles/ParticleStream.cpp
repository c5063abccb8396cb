/*
 * Reads gradients from content, evaluates them, and registers the stream fields that content can
 * set. A gradient is a list of timed colours, which Evaluate blends pair by pair.
 */
#include "engine/particles/ParticleStream.h"

#include "engine/content/ContentReader.h"

namespace engine {

namespace {

void ReadGradient(Gradient& gradient, const Node& node, ContentReader& reader) {
    // What is read replaces the keys already there instead of adding to them.
    gradient.keys.clear();
    if (node.IsText()) {
        // A lone key never enters the loop in Evaluate, so this colour holds for every time.
        gradient.keys.emplace_back(0, reader.ReadColor(node));
        return;
    }
    for (const Node& key : node.Items()) {
        if (key.Items().size() != 2)
            key.Fail("expected [time, colour]");
        gradient.keys.emplace_back(key.Items()[0].Float(), reader.Read<Color>(key.Items()[1]));
    }
}

}

void Gradient::Describe(TypeBuilder<Gradient>& type) {
    type.Shorthand(ReadGradient);
}

// Expects the keys in rising order of time, since the first pair that ends at or after `time` is
// taken. With keys at 0, 0.5 and 1, a time of 0.75 passes over the first pair and blends the
// second halfway. Past the last key its colour stays.
Color Gradient::Evaluate(float time) const {
    for (size_t next = 1; next < keys.size(); ++next) {
        const auto& [start, from] = keys[next - 1];
        const auto& [end, to] = keys[next];
        if (time <= end)
            return Lerp(from, to, InverseLerp(start, end, time));
    }
    return keys.empty() ? Color() : keys.back().second;
}

void ParticleStream::Describe(TypeBuilder<ParticleStream>& type) {
    type.Field("Burst", &ParticleStream::Burst);
    type.Field("Rate", &ParticleStream::Rate);
    type.Field("RatePerMetre", &ParticleStream::RatePerMetre);
    type.Field("Delay", &ParticleStream::Delay);
    type.Field("Life", &ParticleStream::Life);
    type.Field("Offset", &ParticleStream::Offset);
    type.Field("Radius", &ParticleStream::Radius);
    type.Field("Direction", &ParticleStream::Direction);
    type.Field("Spread", &ParticleStream::Spread);
    type.Field("Speed", &ParticleStream::Speed);
    type.Field("Pull", &ParticleStream::Pull);
    type.Field("Drag", &ParticleStream::Drag);
    type.Field("Attached", &ParticleStream::Attached);
    type.Field("StoppedBy", &ParticleStream::StoppedBy);
    type.Field("Picture", &ParticleStream::Picture);
    type.Field("Facing", &ParticleStream::Facing);
    type.Field("Size", &ParticleStream::Size);
    type.Field("Growth", &ParticleStream::Growth);
    type.Field("Stretch", &ParticleStream::Stretch);
    type.Field("Angle", &ParticleStream::Angle);
    type.Field("Spin", &ParticleStream::Spin);
    type.Field("Colors", &ParticleStream::Colors);
    type.Field("Brightness", &ParticleStream::Brightness);
    type.Field("Glow", &ParticleStream::Glow);
}

}
