/*
 * Registers the sound system and its types with a world, and loads a clip path such as `ui/click`
 * from `sounds/ui/click.wav`, giving null when no file is found.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/Audio.h"
#include "engine/content/Library.h"
#include "engine/scene/World.h"

namespace engine {

void InstallAudio(World& world) {
    world.Add<Audio>(world);
    world.Types().Add<AudioSource, AudioListener, AudioGroup, AudioMixer>();

    Library& library = world.GetLibrary();
    library.AddLoader<AudioClip>("sounds", [&library](const std::string& path) {
        const auto file = library.FindFile("sounds/" + path + ".wav");
        return file ? std::make_unique<AudioClip>(*file) : nullptr;
    });
}

}
