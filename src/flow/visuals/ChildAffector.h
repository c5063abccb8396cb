#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// Flashes the images of its children one after another, as a row of stars or medals appearing: each grows from
/// a scale, flashes to a colour and fades to its end colour, a delay after the one before.
class ChildAffector : public engine::Component {
public:
    bool PlayOnAwake = false;

    /// Real seconds before the first child, and between the children's flashes and their fades.
    float Delay = 0;
    float ChildDelay = 1;
    float EndDelay = 1;
    engine::Color StartingColor = engine::Colors::White;
    engine::Color FlashToColor = engine::Colors::White;
    engine::Color EndColor = engine::Colors::White;
    float ScaleFrom = 1;
    float FlashToDuration = 1;
    float ToEndDuration = 1;

    static void Describe(engine::TypeBuilder<ChildAffector>& type);

    void Play();
    void Animate();

    /// One entry a direct child; absent for a child without an image.
    const std::vector<engine::Ref<engine::Image>>& Images() const { return images; }

protected:
    void OnWake() override;

private:
    void Init();
    void SetInitColors();

    std::vector<engine::Ref<engine::Image>> images;
};
