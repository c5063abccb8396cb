#pragma once

#include "engine/scene/Component.h"

namespace Taldorin::UI {
class UIButton;
}

/// The two tabs of the gem mine's window: the mine itself and its reward track. The mine shows first.
class GoldMineManager : public engine::Component {
public:
    engine::Ref<Taldorin::UI::UIButton> btMine;
    engine::Ref<Taldorin::UI::UIButton> btReward;
    engine::Ref<engine::SceneObject> tabMine;
    engine::Ref<engine::SceneObject> tabReward;

    static void Describe(engine::TypeBuilder<GoldMineManager>& type);

    void onClickBtMine();
    void onClickBtReward();

protected:
    void OnWake() override;

private:
    void Show(bool mine);
};
