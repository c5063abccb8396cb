#pragma once

#include "engine/scene/Component.h"

class Mission;
struct ObjectiveConditionData;

namespace Taldorin::Hud {

class ObjectiveIcon;

/// Keeps the marker on its object shown only while the running objective asks for the marker's target: a place to
/// reach, ground to hold, a unit to keep alive or to destroy, or the goal that a convoy is brought to. So the HUD
/// points at what matters now, never at a place already reached or a unit that is dead. The target is the marker's
/// parent unless it is set.
class ObjectiveMarker : public engine::Component {
public:
    engine::Ref<engine::Transform> Target;

    static void Describe(engine::TypeBuilder<ObjectiveMarker>& type);

    /// Whether the marker is shown now.
    bool IsShown() const { return shown; }

    /// Whether the condition asks for the target: reached, held, kept alive, destroyed or brought to.
    static bool Concerns(const ObjectiveConditionData& condition, const engine::Transform& target);

    /// Whether the mission's running objective asks for the target, through its own conditions or a global one.
    static bool Wanted(Mission& mission, const engine::Transform& target);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void Show(bool show);

    engine::Ref<Mission> mission;
    engine::Ref<ObjectiveIcon> icon;
    bool shown = true;
};

}
