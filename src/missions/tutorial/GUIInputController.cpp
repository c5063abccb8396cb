/*
 * Finds HUD parts below its owner and switches them, handing back the part or an empty reference
 * when none matches.
 */
#include "missions/tutorial/GUIInputController.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

void GUIInputController::Describe(TypeBuilder<GUIInputController>& type) {
    type.Method("TurnOffByName", &GUIInputController::TurnOffByName);
    type.Method("TurnOnByName", &GUIInputController::TurnOnByName);
}

void GUIInputController::OnWake() {
    Instance = this;
}

Ref<SceneObject> GUIInputController::Find(const std::string& name) const {
    if (const Ref<SceneObject> atPath = GetOwner().FindChild(name))
        return atPath;
    // "NewControls/Boost" gives "Boost"; without a slash, rfind's npos plus 1 wraps to 0 and the
    // whole name is kept.
    const std::string last = name.substr(name.rfind('/') + 1);
    Ref<SceneObject> found;
    // Inactive objects are searched too, or a part switched off could not be found to switch on
    // again.
    GetOwner().Visit(Search::IncludeInactive, [&](SceneObject& object) {
        if (&object != &GetOwner() && object.Name() == last)
            found = object;
        return !found;
    });
    return found;
}

Ref<SceneObject> GUIInputController::TurnOffByName(const std::string& name) {
    const Ref<SceneObject> part = Find(name);
    if (part)
        part->SetActive(false);
    return part;
}

Ref<SceneObject> GUIInputController::TurnOnByName(const std::string& name) {
    const Ref<SceneObject> part = Find(name);
    if (part)
        part->SetActive(true);
    return part;
}
