/*
 * Links a toggle, a slider and a label to the stored music settings and to HX_BgmManager. Stored
 * values are loaded into the controls first; later changes go out as BGM_ON or BGM_OFF, or through
 * SetVolume. Without a HX_BgmManager instance the panel does nothing.
 */
#include "services/publisher/HX_MusicSetting.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "services/publisher/HX_BgmManager.h"

using namespace engine;

void HX_MusicSetting::Describe(TypeBuilder<HX_MusicSetting>& type) {
    type.Field("_BGMController", &HX_MusicSetting::_BGMController);
    type.Field("_volumeSlider", &HX_MusicSetting::_volumeSlider);
    type.Field("_volumeValue", &HX_MusicSetting::_volumeValue);
    type.Method("BGM_Volume_Setting", &HX_MusicSetting::BGM_Volume_Setting);
}

void HX_MusicSetting::OnFirstFrame() {
    if (!HX_BgmManager::instance)
        return;
    Preferences& saved = Preferences::Current();
    if (_BGMController) {
        // The stored state is set before the handler is added, so restoring it does not go through
        // Switch.
        _BGMController->SetOn(saved.GetInt(HX_BgmManager::BGM_TYPE, 1) == 1);
        _BGMController->OnChanged.Add(this, &HX_MusicSetting::Switch);
    }
    if (_volumeSlider) {
        _volumeSlider->Max = HX_BgmManager::LoudestVolume;
        _volumeSlider->SetValue(
            static_cast<float>(saved.GetInt(HX_BgmManager::BGM_VOLUME_TYPE, HX_BgmManager::DefaultVolume)));
        _volumeSlider->OnChanged.Add(Callback<void(float)>(this, [this](float) { BGM_Volume_Setting(); }));
    }
    // The slider was restored before its handler was added, so this call brings the label and the
    // player up to date.
    BGM_Volume_Setting();
}

void HX_MusicSetting::BGM_Volume_Setting() {
    if (!HX_BgmManager::instance || !_volumeSlider)
        return;
    // The stored and displayed volume drops the fraction, the player's does not: a slider at 6.7
    // stores 6 and plays at 0.67.
    const int volume = static_cast<int>(_volumeSlider->Value());
    Preferences::Current().SetInt(HX_BgmManager::BGM_VOLUME_TYPE, volume);
    if (_volumeValue)
        _volumeValue->SetText(fmt::format("音量：{}", volume));
    HX_BgmManager::instance->SetVolume(_volumeSlider->Value() / HX_BgmManager::LoudestVolume);
}

void HX_MusicSetting::Switch(bool on) {
    if (!HX_BgmManager::instance)
        return;
    if (on)
        HX_BgmManager::BGM_ON.Raise();
    else
        HX_BgmManager::BGM_OFF.Raise();
}
