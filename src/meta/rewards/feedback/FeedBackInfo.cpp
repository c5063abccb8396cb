/*
 * Builds the description of one fly-in: a setter overwrites its value and returns the same object,
 * while the add methods pile actions up through Append. FeedBackManager reads the result when it
 * makes the icons.
 */
#include "meta/rewards/feedback/FeedBackInfo.h"

namespace {

/// Chains a new action after an earlier one, keeping both.
template <class Action>
void Append(Action& existing, Action added) {
    // An empty std::function is dropped here, because calling one throws std::bad_function_call.
    if (!added)
        return;
    if (!existing) {
        existing = std::move(added);
        return;
    }
    // Both actions receive the same arguments by reference, in the order they were added. The
    // earlier action is moved into the closure before the assignment, so the new function holds
    // the old one and not itself.
    existing = [first = std::move(existing), second = std::move(added)](auto&... arguments) {
        first(arguments...);
        second(arguments...);
    };
}

}

FeedBackInfo& FeedBackInfo::setStartPosition(engine::Vec3 value) {
    startPosition = value;
    return *this;
}

FeedBackInfo& FeedBackInfo::setType(FeedBackType value) {
    type = value;
    return *this;
}

FeedBackInfo& FeedBackInfo::setAmount(std::uint64_t value) {
    amount = value;
    return *this;
}

FeedBackInfo& FeedBackInfo::setSpread(int value) {
    spread = value;
    return *this;
}

FeedBackInfo& FeedBackInfo::setSpeed(int value) {
    speed = value;
    return *this;
}

FeedBackInfo& FeedBackInfo::setLimitFeedback(bool value) {
    limitFeedback = value;
    return *this;
}

FeedBackInfo& FeedBackInfo::setLimitAmount(int value) {
    limitAmount = value;
    return *this;
}

FeedBackInfo& FeedBackInfo::setTimeBetweenDeploy(float value) {
    timeBetweenDeploy = value;
    return *this;
}

// Sets the side alone and keeps the size of the bend: with the default offset of 200,
// CurveOffsetX() gives -200 here and 200 after setCurveRight().
FeedBackInfo& FeedBackInfo::setCurveLeft() {
    curveDirection = -1;
    return *this;
}

FeedBackInfo& FeedBackInfo::setCurveRight() {
    curveDirection = 1;
    return *this;
}

FeedBackInfo& FeedBackInfo::setCurveOffsetX(int value) {
    curveOffsetX = value;
    return *this;
}

FeedBackInfo& FeedBackInfo::setCurveOffsetY(int value) {
    curveOffsetY = value;
    return *this;
}

FeedBackInfo& FeedBackInfo::addOnDeployCallback(DeployAction action) {
    Append(_OnDeploy, std::move(action));
    return *this;
}

FeedBackInfo& FeedBackInfo::addOnTravelCallback(TravelAction action) {
    Append(_OnTravel, std::move(action));
    return *this;
}

FeedBackInfo& FeedBackInfo::addOnArriveCallback(ArriveAction action) {
    Append(_OnArrive, std::move(action));
    return *this;
}
