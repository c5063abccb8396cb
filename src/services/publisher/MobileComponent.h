#pragma once

#include "engine/scene/Component.h"

namespace Taldorin::UI {
class UIButton;
}

/// Two channel buttons, for more exciting content and for the privacy notice, shown only on one device channel,
/// which the host tells once per run.
class MobileComponent : public engine::Component {
public:
    static constexpr const char* ShownChannel = "Oppo";

    static inline std::string Mobile;

    engine::Ref<Taldorin::UI::UIButton> MoreExciting;
    engine::Ref<Taldorin::UI::UIButton> Privacy;

    static void Describe(engine::TypeBuilder<MobileComponent>& type);

    void MobileType_CallBack(std::string type);

protected:
    void OnWake() override;
};
