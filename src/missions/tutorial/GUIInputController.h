#pragma once

#include "engine/scene/Component.h"

/// Switches parts of the battle HUD on and off by name, for the lessons that show the controls one at a time. A
/// name is a path below the HUD root, or else the name of the last part of it found anywhere below.
class GUIInputController : public engine::Component {
public:
    static inline engine::Ref<GUIInputController> Instance;

    static void Describe(engine::TypeBuilder<GUIInputController>& type);

    engine::Ref<engine::SceneObject> TurnOffByName(const std::string& name);
    engine::Ref<engine::SceneObject> TurnOnByName(const std::string& name);

    engine::Ref<engine::SceneObject> Find(const std::string& name) const;

protected:
    void OnWake() override;
};
