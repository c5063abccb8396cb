#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}
namespace Taldorin::UI {
class UIButton;
}

/// A reminder that the channel requires: its panel shows a minute after the start and then every 48 seconds, and
/// its button counts down before it can be pressed, then brings up the pause panel with "继续游戏".
class TipTimer : public engine::Component {
public:
    static constexpr float FirstDelay = 60;
    static constexpr float Interval = 48;

    engine::Ref<engine::SceneObject> TipPanel;
    engine::Ref<Taldorin::UI::UIButton> Confirm_btn;
    engine::Ref<engine::Label> Confirm_Text;

    static void Describe(engine::TypeBuilder<TipTimer>& type);

    void ShowTip();

protected:
    void OnFirstFrame() override;

private:
    engine::Routine Countdown();
    void Confirm();
};
