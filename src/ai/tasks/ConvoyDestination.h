#pragma once

#include "ai/tasks/ConvoyFollow.h"

/// The convoy truck's drive: it lays out three defence posts around itself, which travel with it, waits until a
/// defender stands at each, then drives to its target, along a route when it has one.
class ConvoyDestination : public ConvoyFollow {
public:
    engine::SharedBool useRouteToTarget{false};
    engine::SharedObjects RouteToTarget;
    engine::SharedBool IsAlone{true};
    engine::SharedObjects DefendPositions;
    engine::SharedFloat DefencePositionsDistance{10};

    static void Describe(engine::TypeBuilder<ConvoyDestination>& type);

    bool DefenceReady() const { return defenceReady; }
    int CurrentRouteIndex() const { return currentRouteIndex; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    engine::TaskStatus OnTick() override;

private:
    void LayOutPosts();
    void CheckDefence();
    void FollowRoute();

    bool defenceReady = false;
    /// How many posts had their defender at the last check.
    size_t agentsReady = 0;
    /// The posts are laid out once, however often the task is created anew.
    bool ArePositionsSet = false;
    int currentRouteIndex = 0;
    /// The defenders as the last check found them in "Agents".
    engine::ObjectList agentsCopy;
};
