/*
 * Keeps one music player alive across scenes and ties it to the saved on/off choice. The first
 * instance to wake stays and later ones destroy their object. OnFirstFrame sets clip and volume,
 * then raises BGM_ON or BGM_OFF, whose handlers start or stop the source and save the choice.
 */
#include "services/publisher/HX_BgmManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"

using namespace engine;

void HX_BgmManager::Describe(TypeBuilder<HX_BgmManager>& type) {
    type.Field("_backGroundMusic", &HX_BgmManager::_backGroundMusic);
    type.Method("BGM_Play", &HX_BgmManager::BGM_Play);
    type.Method("BGM_Stop", &HX_BgmManager::BGM_Stop);
}

void HX_BgmManager::OnWake() {
    source = GetOwner().Find<AudioSource>();
    BGM_ON.Add(this, &HX_BgmManager::BGM_Play);
    BGM_OFF.Add(this, &HX_BgmManager::BGM_Stop);
    if (!instance) {
        instance = this;
        GetOwner().KeepAcrossScenes();
    } else
        GetOwner().Destroy();
}

void HX_BgmManager::OnDestroyed() {
    BGM_ON.Remove(this, &HX_BgmManager::BGM_Play);
    BGM_OFF.Remove(this, &HX_BgmManager::BGM_Stop);
    // A duplicate's end must not clear the reference to the surviving player.
    if (instance.Get() == this)
        instance = nullptr;
}

void HX_BgmManager::OnFirstFrame() {
    if (instance.Get() != this)
        return;
    if (source && _backGroundMusic)
        source->Clip = _backGroundMusic;
    // The saved volume holds from the start, not only once the settings panel has been opened.
    const int volume = std::clamp(Preferences::Current().GetInt(BGM_VOLUME_TYPE, DefaultVolume), 0, LoudestVolume);
    // The cast comes before the division; whole-number division would give 0 for any volume below
    // the loudest.
    SetVolume(static_cast<float>(volume) / LoudestVolume);
    if (Preferences::Current().GetInt(BGM_TYPE, 1) == 1)
        BGM_ON.Raise();
    else
        BGM_OFF.Raise();
}

void HX_BgmManager::BGM_Play() {
    LogInfo("BGM 开启");
    Preferences::Current().SetInt(BGM_TYPE, 1);
    // Raising BGM_ON again does not restart a track that is already playing.
    if (source && !source->IsPlaying())
        source->Play();
}

void HX_BgmManager::BGM_Stop() {
    LogInfo("BGM 关闭");
    Preferences::Current().SetInt(BGM_TYPE, 0);
    if (source)
        source->Stop();
}

void HX_BgmManager::SetVolume(float volume) {
    if (source)
        source->Volume = volume;
}
