#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}
namespace Taldorin::UI {
class UIButton;
}

/// The battle's special-power buttons, each with the player's stock of its power, red when none is left. A press
/// asks the account to spend one; the flamethrower spends one for each of the vehicle's flamethrowers.
class SpecialPowers : public engine::Component {
public:
    struct Power {
        SpecialType Type = SpecialType::Repair;
        engine::Ref<Taldorin::UI::UIButton> Button;
        engine::Ref<engine::Label> Label;
        /// Shown instead of running out, on a vehicle whose flamethrower never does.
        engine::Ref<engine::SceneObject> Infinity;

        static void Describe(engine::TypeBuilder<Power>& type);
    };

    std::vector<Power> Specials;
    engine::Color NormalColor{1, 1, 1, 1};
    engine::Color EmptyColor{1, 0, 0, 1};
    int flamethrowerFireCount = 0;

    static void Describe(engine::TypeBuilder<SpecialPowers>& type);

    void Onclick(SpecialType type);
    void Refresh();

    /// Shows a stock in a label in the colours given; a power that the account does not hold shows 0.
    static void ShowStock(engine::Label& label, SpecialType type, engine::Color normal, engine::Color empty);

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
};
