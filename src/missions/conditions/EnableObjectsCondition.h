#pragma once

#include "engine/scene/SceneObject.h"
#include "missions/conditions/ObjectiveCondition.h"

/// Switches scene objects on, such as a spawner or a defence, and succeeds when one of them announces that it has
/// been cleared. The objects stay on afterwards.
class EnableObjectsCondition : public ObjectiveCondition {
public:
    EnableObjectsCondition(std::vector<engine::Ref<engine::SceneObject>> enableObjects, std::string descriptionKey);

    void Begin() override;
    void Stop() override;

    std::vector<std::string> GetPrefixes() const override;
    std::vector<std::string> GetSuffix() const override { return {""}; }

    std::string ObjectiveDescriptionKey;

private:
    void MissionEvents_OnClearEnableObjectsCondition();

    std::vector<engine::Ref<engine::SceneObject>> enableObjects;
};
