#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}

namespace Taldorin::Garage {
class GarageMenu;
}

/// The name and nation flag of the vehicle on the turntable, wherever the garage shows them.
class CurrentShipUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::Label>> NameTexts;
    std::vector<engine::Ref<engine::Image>> Flags;

    static void Describe(engine::TypeBuilder<CurrentShipUI>& type);

    void OnItemChanged();

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    engine::Ref<Taldorin::Garage::GarageMenu> _garageMenu;
};
