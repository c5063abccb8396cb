#pragma once

#include "missions/conditions/ObjectiveCondition.h"

/// A countdown that succeeds or fails the objective when it runs out. It does not stop itself: while it is still
/// updated after reaching zero it reports again each frame, so an objective that links to a spent global clock is
/// decided at once.
class TimeLimitCondition : public ObjectiveCondition {
public:
    TimeLimitCondition(float timeLimit, bool successOnZero);

    float RemainingTime() const { return remainingTime; }

    void Begin() override;
    void UpdateCondition(float deltaTime) override;

    std::vector<std::string> GetPrefixes() const override;
    std::vector<std::string> GetSuffix() const override;

private:
    float timeLimit = 0;
    bool successOnZero = false;
    float remainingTime = 0;
};
