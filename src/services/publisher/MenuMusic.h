#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

/// Plays the menu's own music on its object's audio source while the menu is up. In the channel build the
/// publisher's music manager plays the same piece across every scene; then this one stays quiet, so that the menu
/// never plays it twice.
class MenuMusic : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MenuMusic>& type);

protected:
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    engine::Ref<engine::AudioSource> source;
};
