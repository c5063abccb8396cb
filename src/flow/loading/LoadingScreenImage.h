#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Texture;
}

/// Gives the loading screen's background the next of its pictures each time it shows.
class LoadingScreenImage : public engine::Component {
public:
    std::vector<engine::Ref<engine::Texture>> Screens;
    int lastIndex = 0;
    engine::Ref<engine::Image> image;

    static void Describe(engine::TypeBuilder<LoadingScreenImage>& type);

protected:
    void OnWake() override;
    void OnEnabled() override;
};
