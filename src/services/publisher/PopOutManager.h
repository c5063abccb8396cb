#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}
namespace Taldorin::UI {
class UIButton;
}

/// A text pop-up that the host can send at any time; its continue button leads on to the picture pop-up.
class PopOutManager : public engine::Component {
public:
    static inline engine::Ref<PopOutManager> instance;

    engine::Ref<Taldorin::UI::UIButton> Continue;
    engine::Ref<engine::Label> OutText;

    static void Describe(engine::TypeBuilder<PopOutManager>& type);

    void ShowPopImage(std::string text);
    void HidePopImage();

protected:
    void OnWake() override;

private:
    engine::Ref<engine::SceneObject> Panel() const;
};
