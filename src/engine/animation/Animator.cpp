/*
 * Plays the states of a graph by writing sampled values to properties once a frame. The first
 * Advance binds the tracks to channels, one for each distinct property; each later one takes at
 * most one transition, moves the clip time, writes the pose and then calls the events passed. The
 * state index is shared by the graph's states, the clips and each channel's tracks, so these must
 * stay in the same order. Parameters set from outside steer the transitions and the speed.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationModule.h"
#include "engine/render/Model.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

constexpr int AnimatorOrder = -600;

}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Order(AnimatorOrder);
    type.Field("Graph", &Animator::Graph);
    type.Field("Clips", &Animator::Clips);
    type.Field("Time", &Animator::Time);
    type.Field("Speed", &Animator::Speed);
    type.Field("MovesOwnObject", &Animator::MovesOwnObject);
    type.Method("Play", &Animator::Play);
    type.Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::SetFloat(std::string_view name, float value) {
    auto found = parameters.find(name);
    if (found == parameters.end())
        found = parameters.emplace(name, Parameter()).first;
    // Replaces the whole parameter, so setting a float or a flag also ends its being a trigger.
    found->second = {std::isfinite(value) ? value : 0};
}

void Animator::SetTrigger(const std::string& name) {
    // 1 lies above the default threshold of 0.5, so a plain condition on the trigger holds until a
    // transition uses it up.
    parameters[name] = {1, true};
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found != parameters.end() ? found->second.value : 0;
}

void Animator::Play(const std::string& name) {
    Enter(Graph->IndexOf(name), 0);
}

std::string_view Animator::CurrentState() const {
    return Graph && state < Graph->States.size() ? std::string_view(Graph->States[state].Name) : "";
}

void Animator::Advance() {
    if (!Graph || Graph->States.empty())
        return;
    // Bind adds an entry for every state, null ones included, so this happens only once for a
    // graph with states.
    if (clips.empty())
        Bind();
    // Comes before the time moves, so a newly entered state already advances in this frame.
    TakeTransition();

    const AnimationState& playing = Graph->States.at(state);
    // A finished clip that does not loop has written its last pose, so nothing more is written
    // until a transition or Play enters a state.
    if (reachedEnd && !playing.Loop && fadeLeft <= 0)
        return;
    // The fade runs on delta, without the state's own speed, so it goes on even when a SpeedFrom
    // parameter of 0 holds the clip still.
    const float delta = GetClock().Delta(Time) * Speed;
    float step = delta * playing.Speed;
    for (const std::string& parameter : playing.SpeedFrom)
        step *= GetFloat(parameter);

    const Ref<AnimationClip> clip = clips.at(state);
    const float length = clip ? clip->Length : 0;
    // An event at time 0 counts as passed in the first frame.
    const float from = entered && step > 0 ? -std::numeric_limits<float>::min() : clipTime;
    // A looping clip may run past either end here, which the event ranges below need; any other
    // stops at 0 or at its length.
    const float to = playing.Loop ? clipTime + step : Clamp(clipTime + step, 0, length);
    // Recomputed each frame, so a loop counts as ended only in the frame that reaches its length.
    // A state without a clip has length 0 and, unless it loops, ends at once.
    reachedEnd = to >= length;
    clipTime = playing.Loop ? Repeat(to, length) : to;
    fadeLeft -= delta;
    ApplyPose();
    // Stays set while the clip stands still, so that events at time 0 wait for the first real
    // step. It is settled before the events are called, as a receiver may call Play, which sets it
    // again.
    entered = entered && step == 0;

    if (!clip)
        return;
    // With length 2, a step from 1.9 to 2.2 leaves the clip time at 0.2 and wrapped at 2. Events
    // are then called for 1.9 to 2.2 and again for -0.1 to 0.2, which catches those just after the
    // start. Comparing with half the length tells a real wrap from a rounding error.
    const float wrapped = playing.Loop ? to - clipTime : 0;
    CallEvents(*clip, from, to);
    if (std::abs(wrapped) > length / 2)
        CallEvents(*clip, from - wrapped, to - wrapped);
}

void Animator::OnEnabled() {
    GetWorld().Get<Animators>().Running.Join(*this, seat);
    Enter(0, 0);
}

void Animator::OnDisabled() {
    GetWorld().Get<Animators>().Running.Leave(seat);
}

// The clip is pushed after its tracks are bound, so clips.size() is the index of the state at
// hand.
void Animator::Bind() {
    for (const AnimationState& each : Graph->States) {
        const Ref<AnimationClip> clip = each.Clip || !Clips ? each.Clip : Clips->FindClip(each.Name);
        if (clip)
            for (const AnimationTrack& track : clip->Tracks)
                Guarded(this, [&] { BindTrack(track, clips.size()); });
        clips.push_back(clip);
    }
}

void Animator::BindTrack(const AnimationTrack& track, size_t owningState) {
    // Tracks of different states that drive the same property share a channel. Its rest value is
    // read when the channel is made, before this animator has written to the property.
    const AnimatedProperty property(GetOwner(), track);
    auto channel = std::ranges::find_if(channels, [&](const Channel& each) { return each.property.IsSame(property); });
    if (channel == channels.end())
        channel = channels.insert(channel, {property, track.Target.empty() && track.Property == "position",
                                            property.Read(), property.Read()});
    channel->tracks.resize(Graph->States.size());
    // Points into the clip's own Tracks, so that vector must not change once bound. If a state has
    // two tracks for one property, the later one counts.
    channel->tracks[owningState] = &track;
}

// Each channel remembers its present value, even in the middle of another fade, so the new blend
// starts from what is on show and does not jump.
void Animator::Enter(size_t next, float fadeSeconds) {
    state = next;
    clipTime = 0;
    fadeLeft = fadeLength = fadeSeconds;
    entered = true;
    reachedEnd = false;
    for (Channel& channel : channels)
        channel.fadeFrom = channel.property.Read();
}

void Animator::TakeTransition() {
    const auto open = std::ranges::find_if(Graph->Transitions, [this](const auto& each) { return IsOpen(each); });
    if (open == Graph->Transitions.end())
        return;
    // Only triggers named by the transition taken are cleared; others stay set for a later one.
    for (const AnimationCondition& condition : open->When)
        if (const auto used = parameters.find(condition.parameter); used != parameters.end() && used->second.isTrigger)
            used->second.value = 0;
    Enter(Graph->IndexOf(open->To), open->Fade);
}

bool Animator::IsOpen(const AnimationTransition& transition) const {
    // An open From excludes the target state itself, or the transition would restart it each frame
    // for as long as its conditions held.
    if (transition.From.empty() ? transition.To == CurrentState() : transition.From != CurrentState())
        return false;
    const auto holds = [this](const AnimationCondition& each) { return each.Holds(GetFloat(each.parameter)); };
    // reachedEnd still holds the result of the previous frame's step.
    return transition.When.empty() ? reachedEnd : std::ranges::all_of(transition.When, holds);
}

void Animator::ApplyPose() {
    // Lets channels without a track return to rest, and then leaves them alone. The margin admits
    // one write after the fade has run out: with FrameSeconds 0.02 and Speed 1, a fadeLeft of
    // -0.01 still counts and -0.03 does not. An entry without a fade relies on `entered`.
    const bool settling = entered || fadeLeft > -FrameSeconds * Speed;
    for (Channel& channel : channels) {
        const AnimationTrack* track = channel.tracks[state];
        if ((!track && !settling) || (channel.isOwnPosition && !MovesOwnObject))
            continue;
        const Vec4 value = track ? channel.property.Sample(*track, clipTime) : channel.rest;
        // Goes from 0 at the start of the fade to 1 at its end, as the ratio falls from 1 to 0.
        const float faded = SmoothStep(1, 0, Ratio(fadeLeft, fadeLength));
        channel.property.Write(fadeLeft > 0 ? channel.property.Blend(channel.fadeFrom, value, faded) : value);
    }
}

void Animator::CallEvents(const AnimationClip& clip, float from, float to) {
    for (const AnimationEvent& event : clip.Events) {
        // The start is excluded and the end included, in either direction, so an event on the
        // border of two frames is called once. Equal ends pass nothing.
        const bool passed = from < to ? event.Time > from && event.Time <= to : event.Time < from && event.Time >= to;
        Ref<SceneObject> receiver = passed ? &GetOwner() : nullptr;
        while (receiver && !receiver->Send(event.Call))
            receiver = receiver->Parent();
    }
}

}
