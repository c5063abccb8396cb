#pragma once

#include "engine/scene/Component.h"
#include "missions/hud/HudObjective.h"

namespace engine {
class Image;
class Label;
}

namespace Taldorin::Hud {

/// A point of interest in a battle that the HUD marks: its screen icon, made from a template, with an arrow when the
/// point is off screen and the distance written on the side that faces the middle of the screen.
class ObjectiveIcon : public engine::Component {
public:
    enum class HideType { None, HideIcon, HideUnitText };

    engine::Ref<engine::SceneObject> UIIconTemplate;
    engine::Vec2 ScreenOffset;
    /// Paths below the icon.
    std::string TextLeft = "Left";
    std::string TextRight = "Right";
    std::string TextTop = "Top";
    std::string TextBottem = "Bottom";
    std::string Arrow = "Arrow";
    float AngleOffset = 0;
    HideType HideIcon = HideType::None;
    float HideIconDistance = 20;

    static void Describe(engine::TypeBuilder<ObjectiveIcon>& type);

    /// Made on first use.
    engine::Ref<engine::SceneObject> Icon();

    void SetUnit(const std::string& unit, float distance);
    void SetTextAlignment(Alignment alignment);
    void SetArrowActive(bool active);
    void SetArrowRotation(float angle);

    engine::Ref<engine::Label> CurrentText() const { return currentText; }

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    engine::Ref<engine::Label> Text(const std::string& path);

    engine::Ref<engine::SceneObject> icon;
    engine::Ref<engine::Label> currentText;
};

}
