/*
 * Swaps a combatant between a full model and a placeholder as cameras gain or lose sight of it.
 * SetModelTemplates supplies both templates and shows the first model; from then on the shown
 * model's IsShipVisible events, or a direct SetVisibility, drive the swap. ToggleVisibility picks
 * the template by visibilityState, so callers change that flag before calling it.
 */
#include "ai/visibility/IsShipVisibleListener.h"

#include "ai/visibility/IsShipVisible.h"
#include "combat/damage/Health.h"
#include "core/data/ShipDataObject.h"
#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void IsShipVisibleListener::Describe(TypeBuilder<IsShipVisibleListener>& type) {
    type.Field("fullModelTemplate", &IsShipVisibleListener::fullModelTemplate);
    type.Field("placeholderTemplate", &IsShipVisibleListener::placeholderTemplate);
    type.Field("shipData", &IsShipVisibleListener::shipData);
    type.Field("destroyedShip", &IsShipVisibleListener::destroyedShip);
    // Handlers are exposed under these strings as well as the fields, so a renamed method needs
    // its string kept for content that uses it.
    type.Method("SetVisibility", &IsShipVisibleListener::SetVisibility);
    type.Method("IsVisible", &IsShipVisibleListener::IsVisible);
    type.Method("IsInvisible", &IsShipVisibleListener::IsInvisible);
    type.Method("Recycle", &IsShipVisibleListener::Recycle);
    type.Method("ResetShip", &IsShipVisibleListener::ResetShip);
    type.Method("isShipDead", &IsShipVisibleListener::isShipDead);
}

void IsShipVisibleListener::OnFirstFrame() {
    // Health is looked for on the root object, since this listener may sit further down. Without
    // one, isAlive stays true and swapping goes on.
    health = GetOwner().Root().Find<Health>();
    if (health)
        health->OnDeath.Add(this, &IsShipVisibleListener::isShipDead);
}

void IsShipVisibleListener::OnDisabled() {
    if (curShip) {
        curShip->BecameVisible.Remove(this, &IsShipVisibleListener::IsVisible);
        curShip->BecameInVisible.Remove(this, &IsShipVisibleListener::IsInvisible);
    }
}

void IsShipVisibleListener::SetModelTemplates(Ref<SceneObject> full, Ref<SceneObject> placeholder,
                                              std::function<void(SceneObject&)> layer) {
    fullModelTemplate = full;
    placeholderTemplate = placeholder;
    setLayer = std::move(layer);
    // Shows a model at once. On a fresh listener visibilityState is false, so that is the
    // placeholder.
    ToggleVisibility();
}

void IsShipVisibleListener::ResetShip() {
    if (!curShip)
        return;
    if (visibilityState)
        curShip->BecameInVisible.Remove(this, &IsShipVisibleListener::IsInvisible);
    else
        curShip->BecameVisible.Remove(this, &IsShipVisibleListener::IsVisible);
}

void IsShipVisibleListener::Recycle() {
    ResetShip();
    if (currentShip)
        EventManager::ShipRecycle(currentShip);
    // Clearing both references makes a repeated call harmless: ResetShip returns early and nothing
    // is handed back twice.
    currentShip = nullptr;
    curShip = nullptr;
}

void IsShipVisibleListener::ToggleVisibility() {
    if (currentShip)
        Recycle();
    const Ref<SceneObject> model =
        EventManager::RequestEnemy(visibilityState ? fullModelTemplate : placeholderTemplate);
    // With no model to show, both references stay null, which Recycle and ResetShip accept.
    if (!model)
        return;
    model->SetParent(GetTransform(), Keep::LocalPose);
    // LocalPose keeps whatever local pose the object arrives with, so position and rotation are
    // set to zero and identity to line it up with the combatant.
    model->GetTransform().SetLocalPosition(Vec3(0));
    model->GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    currentShip = model->GetTransform();
    // Inactive children are searched too, or a model that arrives switched off would seem to have
    // no IsShipVisible.
    curShip = model->FindInChildren<IsShipVisible>(Search::IncludeInactive);
    if (!curShip)
        return;
    // Runs after the parenting, so the new model is already beneath the owner when the layer is
    // applied.
    if (setLayer)
        setLayer(GetOwner());
    // A model is subscribed to the one event that can end its turn: losing sight for the full
    // model, coming into sight for the placeholder.
    if (visibilityState)
        curShip->BecameInVisible.Add(this, &IsShipVisibleListener::IsInvisible);
    else
        curShip->BecameVisible.Add(this, &IsShipVisibleListener::IsVisible);
}

void IsShipVisibleListener::IsVisible() {
    // Does nothing for a dead combatant or when the full model is already chosen, so a repeated
    // event costs no swap.
    if (!isAlive || visibilityState)
        return;
    visibilityState = true;
    ToggleVisibility();
}

void IsShipVisibleListener::IsInvisible() {
    if (!isAlive || !visibilityState)
        return;
    visibilityState = false;
    ToggleVisibility();
}

void IsShipVisibleListener::SetVisibility(bool visible) {
    if (!isAlive || visible == visibilityState)
        return;
    visibilityState = visible;
    ToggleVisibility();
}

void IsShipVisibleListener::isShipDead() {
    // IsVisible, IsInvisible and SetVisibility test this flag, and nothing in this class sets it
    // back to true.
    isAlive = false;
}
