#pragma once

#include "ai/tasks/ConvoyFollow.h"

/// A convoy defender: it takes the convoy's post whose index is its own place among the globals' "Agents", drives
/// to it and keeps to it as the convoy moves. When the task ends the defender leaves "Agents".
class ConvoyDefence : public ConvoyFollow {
public:
    engine::SharedObject ConvoyToBeDefended;
    engine::SharedObjects DefencivePositions;
    engine::SharedObjects Agents;

    static void Describe(engine::TypeBuilder<ConvoyDefence>& type);

    engine::Ref<engine::SceneObject> AssignedPosition() const { return assingedPosition; }

protected:
    engine::TaskStatus OnTick() override;
    void OnEnded() override;

private:
    void TakePost();

    engine::Ref<engine::SceneObject> assingedPosition;
    int agentIndex = -1;
    bool moveToStartPosition = false;
};
