/*
 * Starts the object's audio source on the first frame, unless a HX_BgmManager exists or it is
 * already playing, and stops it when disabled.
 */
#include "services/publisher/MenuMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "services/publisher/HX_BgmManager.h"

using namespace engine;

void MenuMusic::Describe(TypeBuilder<MenuMusic>& /*type*/) {}

void MenuMusic::OnFirstFrame() {
    source = GetOwner().Find<AudioSource>();
    if (source && !HX_BgmManager::instance && !source->IsPlaying())
        source->Play();
}

void MenuMusic::OnDisabled() {
    if (source)
        source->Stop();
}
