#pragma once

#include "missions/conditions/ObjectiveCondition.h"

#include <memory>

/// An objective's link to a condition of the mission's global list. While begun it hands the global condition's
/// reports on to its own objective; stopping the link leaves the global condition running for the others.
class GlobalCondition : public ObjectiveCondition {
public:
    explicit GlobalCondition(std::shared_ptr<ObjectiveCondition> globalCondition);

    void Begin() override;
    void Stop() override;

    const std::shared_ptr<ObjectiveCondition>& Linked() const { return globalCondition; }

private:
    void ForwardSuccess();
    void ForwardFail();

    std::shared_ptr<ObjectiveCondition> globalCondition;
    bool linked = false;
};
