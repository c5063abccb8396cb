#pragma once

#include "engine/base/Event.h"

#include <functional>
#include <string>
#include <vector>

/// One thing that an objective watches: targets destroyed, a place reached, a clock run out and so on. It reports
/// success or failure through its actions; the first condition of an objective to report decides the objective,
/// which then stops them all. A condition of the mission's global list is shared by the objectives that link to it,
/// and reports to them through its global events as well.
class ObjectiveCondition : public engine::Object {
public:
    /// The owning objective's handlers; empty while no objective listens.
    std::function<void()> ConditionSuccess;
    std::function<void()> ConditionFail;

    /// The links of the objectives that share this condition.
    engine::Event<> GlobalConditionSuccess;
    engine::Event<> GlobalConditionFail;

    ~ObjectiveCondition() override = default;

    bool Active() const { return _active; }
    bool Complete() const { return _complete; }

    virtual void Begin();
    virtual void Stop();

    /// Called each frame while the owning objective is updated.
    virtual void UpdateCondition(float /*deltaTime*/) {}

    /// The HUD's refresh, told the line index that it gave.
    void SetConditionUpdatedCallback(std::function<void(int)> callback, int index);

    /// The number of HUD lines, and the text before and the value of each.
    virtual int GetConditionAmount() const { return 1; }
    virtual std::vector<std::string> GetPrefixes() const { return {}; }
    virtual std::vector<std::string> GetSuffix() const { return {}; }

protected:
    /// Tells the HUD that a shown value changed.
    void ConditionChanged();

    /// The global links first, then the owning objective.
    void ReportSuccess();
    void ReportFail();

private:
    bool _active = false;
    bool _complete = false;
    std::function<void(int)> OnConditionUpdated;
    int conditionIndex = 0;
};
