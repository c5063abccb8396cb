#pragma once

#include "engine/scene/Component.h"

/// A group of mission targets. Its children "Easy", "Normal" and "Hard" hold the members, and the harder the battle
/// the more of those sets take part: Normal plays "Easy", Hard adds "Normal", Veteran adds "Hard". The group counts
/// the kills of its members from the start of the battle, so kills made before an objective looks still count.
class MissionDestructibles : public engine::Component {
public:
    std::string Description;
    std::string LocalisedID;

    static void Describe(engine::TypeBuilder<MissionDestructibles>& type);

    const std::vector<engine::Ref<engine::Transform>>& DestructibleItems() const { return _destructibleItems; }
    unsigned DestroyedItems() const { return _destroyedItems; }

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Takes the set's members that can be destroyed, from last to first, out to the scene's root.
    void TakeMembers(const engine::Ref<engine::SceneObject>& set);
    void EventManager_OnUnitKilled(engine::Ref<engine::Transform> unit);

    engine::Ref<engine::SceneObject> easyParent;
    engine::Ref<engine::SceneObject> normalParent;
    engine::Ref<engine::SceneObject> hardParent;
    std::vector<engine::Ref<engine::Transform>> _destructibleItems;
    unsigned _destroyedItems = 0;
};
