/*
 * Reads animation clips from content and finds the pair of keys around a given time. OnLoaded has
 * to run before Span, which relies on each track having at least one key and on the keys being in
 * order of time.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/base/Text.h"
#include "engine/content/ContentReader.h"

namespace engine {

namespace {

// A number or flag in text fills all four parts; other text is read as a colour.
Vec4 ReadValue(const Node& node, const ContentReader& reader) {
    if (node.IsText()) {
        if (const auto number = ParseFloat(node.Text()))
            return Vec4(*number);
        const auto flag = ParseBool(node.Text());
        return flag ? Vec4(*flag) : reader.ReadColor(node).ToVector();
    }
    if (node.Items().size() > 4)
        node.Fail("expected at most 4 numbers");
    // Parts not listed keep these values: [2] gives 2, 0, 0, 1, while a plain 2 gives 2, 2, 2, 2.
    Vec4 value(0, 0, 0, 1);
    for (size_t part = 0; part < node.Items().size(); ++part)
        value[part] = node.Items()[part].Float();
    return value;
}

void ReadKey(AnimationKey& key, const Node& node, ContentReader& reader) {
    if (node.Items().size() != 2)
        node.Fail("expected [time, value]");
    key = {node.Items()[0].Float(), ReadValue(node.Items()[1], reader)};
}

}

void AnimationKey::Describe(TypeBuilder<AnimationKey>& type) {
    type.Shorthand(ReadKey);
}

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
    type.Field("Target", &AnimationTrack::Target);
    type.Field("Property", &AnimationTrack::Property);
    type.Field("Keys", &AnimationTrack::Keys);
    type.Field("Smooth", &AnimationTrack::Smooth);
}

std::tuple<Vec4, Vec4, float> AnimationTrack::Span(float time) const {
    // The first key later than the time. With keys at 0, 1 and 2, time 1 gives the span from 1 to
    // 2; outside the keys, both ends are the nearest key.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &AnimationKey::Time);
    const AnimationKey& before = next == Keys.begin() ? *next : *std::prev(next);
    const AnimationKey& after = next == Keys.end() ? before : *next;
    const float factor = InverseLerp(before.Time, after.Time, time);
    return {before.Value, after.Value, Smooth ? SmoothStep(0, 1, factor) : factor};
}

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
    type.Field("Time", &AnimationEvent::Time);
    type.Field("Call", &AnimationEvent::Call);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("Tracks", &AnimationClip::Tracks);
    type.Field("Events", &AnimationClip::Events);
    type.Field("Length", &AnimationClip::Length);
}

void AnimationClip::OnLoaded() {
    std::erase_if(Tracks, [](const AnimationTrack& track) { return track.Keys.empty(); });
    for (AnimationTrack& track : Tracks) {
        // Stable, so keys with equal times keep their written order and make a jump, with the last
        // one holding from that time on.
        std::ranges::stable_sort(track.Keys, {}, &AnimationKey::Time);
        // Needs the sorted order and a key in each track. Length only grows: 2.5 stays when the
        // last key is at 2.
        Length = std::max(Length, track.Keys.back().Time);
    }
    for (const AnimationEvent& event : Events)
        Length = std::max(Length, event.Time);
}

}
