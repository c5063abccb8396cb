#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// One special power's stock, as the menus show it beside the power.
class SpecialPowerNotification : public engine::Component {
public:
    engine::Ref<engine::Label> NotificationText;
    ::SpecialType SpecialType = ::SpecialType::Repair;
    engine::Color NormalColor{1, 1, 1, 1};
    engine::Color EmptyColor{1, 0, 0, 1};

    static void Describe(engine::TypeBuilder<SpecialPowerNotification>& type);

    void Refresh();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
