#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}
namespace Taldorin::UI {
class UIButton;
}

/// A picture pop-up of the channel: time stops, one of its promotional pictures shows, and a continue button comes
/// after two seconds of real time, or at once when the host says that its native advert is in.
class PopComponent : public engine::Component {
public:
    static constexpr float PopDelay = 2;

    std::vector<engine::Ref<engine::Image>> popImages;
    engine::Ref<Taldorin::UI::UIButton> Continue;
    engine::Ref<engine::Image> bar;
    float DelayPopTime = 0;

    static void Describe(engine::TypeBuilder<PopComponent>& type);

    void ShowPopImage();
    void HideImage();
    void Native_CallBack();

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void ShowContinue(bool shown);
};

/// Keeps the channel's picture pop-up for the whole run.
class PopMananager : public engine::Component {
public:
    static inline engine::Ref<PopMananager> instance;

    engine::Ref<PopComponent> popComponent;

    static void Describe(engine::TypeBuilder<PopMananager>&) {}

protected:
    void OnWake() override;
};
