#pragma once

#include "engine/tween/Ease.h"
#include "flow/menus/MenuEffectBase.h"

namespace Taldorin::UI {

/// An effect that moves, turns or scales its object for each state of the menu.
class MenuEffectTransform : public MenuEffectBase {
public:
    /// What one state plays.
    struct TransformEffect {
        bool enable = true;
        engine::Ease Ease = engine::Ease::Linear;
        float Delay = 0;
        float Duration = 1;
        bool WaitToFinish = false;
        ActiveState BeginState = ActiveState::Enable;
        ActiveState FinishState = ActiveState::Disable;
        Taldorin::UI::CoordinateType CoordinateType = CoordinateType::Local;
        engine::Vec3 Coordinate{0};

        static void Describe(engine::TypeBuilder<TransformEffect>& type);
    };

    /// The open effect leaves its object active when it ends.
    TransformEffect OpenEffect{.FinishState = ActiveState::None};
    TransformEffect CloseEffect;
    TransformEffect DisableEffect;

    static void Describe(engine::TypeBuilder<MenuEffectTransform>& type);

    void MenuOpen() override { Play(OpenEffect); }
    void MenuDisable() override { Play(DisableEffect); }
    void MenuClose() override { Play(CloseEffect); }

    /// Whether the menu waits for the effect played last. A disabled effect plays nothing and is not waited for.
    bool WaitforEffectToFinish() const override { return waitForEffect; }

protected:
    virtual void PlayEffect(const TransformEffect& /*effect*/) {}
    void TransformEffectFinish(const TransformEffect& effect);

private:
    void Play(const TransformEffect& effect);

    bool waitForEffect = false;
};

}
