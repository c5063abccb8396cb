#pragma once

#include "engine/scene/Component.h"

#include <functional>

class Health;
class IsShipVisible;
class ShipDataObject;

/// Shows a combatant's full model while some camera sees it and a cheap placeholder while none does, taking each
/// from the "Ships" pool and handing the other back. A dead combatant keeps the model it shows.
class IsShipVisibleListener : public engine::Component {
public:
    engine::Ref<engine::SceneObject> fullModelTemplate;
    engine::Ref<engine::SceneObject> placeholderTemplate;
    /// What the combatant is and what is left of it when destroyed, for whoever sets it up; the swap reads neither.
    engine::Ref<ShipDataObject> shipData;
    engine::Ref<engine::Transform> destroyedShip;
    /// Applied to the listener's object after each swap, so that the new model takes the combatant's layer.
    std::function<void(engine::SceneObject&)> setLayer;

    static void Describe(engine::TypeBuilder<IsShipVisibleListener>& type);

    void SetModelTemplates(engine::Ref<engine::SceneObject> full, engine::Ref<engine::SceneObject> placeholder,
                           std::function<void(engine::SceneObject&)> layer);
    void SetVisibility(bool visible);
    void IsVisible();
    void IsInvisible();
    void Recycle();
    void ResetShip();
    void isShipDead();

    bool VisibilityState() const { return visibilityState; }
    engine::Ref<engine::Transform> Currentship() const { return currentShip; }

protected:
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    void ToggleVisibility();

    engine::Ref<engine::Transform> currentShip;
    engine::Ref<IsShipVisible> curShip;
    bool visibilityState = false;
    bool isAlive = true;
    engine::Ref<Health> health;
};
