/*
 * Binds the content fields of an animation graph to its members, parses the short text form of
 * conditions, and tests conditions against parameter values. Loading checks the state names that
 * transitions use, so a bad name shows up then and not when an Animator takes the transition.
 */
#include "engine/animation/AnimationGraph.h"

#include "engine/base/Text.h"
#include "engine/content/Node.h"

namespace engine {

namespace {

// `abs Movement > 0.1` loses its first word, and the remaining three give the parameter
// `Movement`, above = true and the threshold 0.1. `not Dead` leaves one word, so the default
// threshold of 0.5 stays and the test asks for a value below it, which suits flags stored as 0 or
// 1.
void ReadCondition(AnimationCondition& condition, const Node& node, ContentReader&) {
    std::vector<std::string> words = Split(node.Text(), ' ');
    condition.absolute = words.front() == "abs";
    condition.above = words.front() != "not";
    if (condition.absolute || !condition.above)
        words.erase(words.begin());
    if (words.size() == 3 && (words[1] == ">" || words[1] == "<")) {
        condition.above = words[1] == ">";
        condition.threshold = node.MakeText(words[2]).Float();
    } else if (words.size() != 1) {
        node.Fail("expected a condition such as 'Dead', 'not Dead' or 'abs Movement > 0.1'");
    }
    condition.parameter = words.front();
}

}

void AnimationState::Describe(TypeBuilder<AnimationState>& type) {
    type.Field("Name", &AnimationState::Name);
    type.Field("Clip", &AnimationState::Clip);
    type.Field("Loop", &AnimationState::Loop);
    type.Field("Speed", &AnimationState::Speed);
    type.Field("SpeedFrom", &AnimationState::SpeedFrom);
}

void AnimationCondition::Describe(TypeBuilder<AnimationCondition>& type) {
    type.Shorthand(ReadCondition);
}

// Both comparisons are strict: a value equal to the threshold passes in neither direction.
bool AnimationCondition::Holds(float value) const {
    const float tested = absolute ? std::abs(value) : value;
    return above ? tested > threshold : tested < threshold;
}

void AnimationTransition::Describe(TypeBuilder<AnimationTransition>& type) {
    type.Field("From", &AnimationTransition::From);
    type.Field("To", &AnimationTransition::To);
    type.Field("When", &AnimationTransition::When);
    type.Field("Fade", &AnimationTransition::Fade);
}

void AnimationGraph::Describe(TypeBuilder<AnimationGraph>& type) {
    type.Field("States", &AnimationGraph::States);
    type.Field("Transitions", &AnimationGraph::Transitions);
}

// With duplicate names the first state wins.
size_t AnimationGraph::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(States, state, &AnimationState::Name);
    if (found == States.end())
        throw std::invalid_argument(fmt::format("there is no animation state '{}'", state));
    return found - States.begin();
}

// IndexOf is called only for the exception it throws. An empty From names no state, so it is
// passed over.
void AnimationGraph::OnLoaded() {
    for (const AnimationTransition& transition : Transitions) {
        IndexOf(transition.To);
        if (!transition.From.empty())
            IndexOf(transition.From);
    }
}

}
