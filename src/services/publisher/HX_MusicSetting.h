#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Slider;
class Toggle;
}

/// The channel build's music panel: a switch and a volume of 0 to 10 for its own music player.
class HX_MusicSetting : public engine::Component {
public:
    engine::Ref<engine::Toggle> _BGMController;
    engine::Ref<engine::Slider> _volumeSlider;
    engine::Ref<engine::Label> _volumeValue;

    static void Describe(engine::TypeBuilder<HX_MusicSetting>& type);

    void BGM_Volume_Setting();

protected:
    void OnFirstFrame() override;

private:
    void Switch(bool on);
};
