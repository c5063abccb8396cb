#pragma once

#include "engine/behavior/movement/NavGroupMovement.h"

/// A column behind a leader: each member keeps a little behind the leader and apart from the others, and steps
/// aside when the leader comes at it. When the leader is lost the first remaining member leads.
class Convoy : public engine::NavGroupMovement {
public:
    engine::SharedObjects setAgents;
    engine::SharedFloat neighborDistance{10};
    engine::SharedFloat leaderBehindDistance{2};
    engine::SharedFloat separationDistance{2};
    engine::SharedFloat aheadDistance{2};
    engine::SharedObject leader;

    static void Describe(engine::TypeBuilder<Convoy>& type);

protected:
    void OnStarted() override;
    engine::TaskStatus OnTick() override;

private:
    void FindLeader();
    void TakeAgents();
    engine::Vec3 Separation(size_t index) const;

    engine::Ref<engine::Transform> leaderTransform;
    engine::Ref<engine::NavAgent> leaderAgent;
};
