#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// A label that shows how much of one currency the player has, and follows every change.
class CurrencyUI : public engine::Component {
public:
    CurrencyType Currency = CurrencyType::SoftCurrency;
    engine::Ref<engine::Label> CurrencyText;

    static void Describe(engine::TypeBuilder<CurrencyUI>& type);

    void Refresh();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
