#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}
class LoadingScreen;

/// Shows how far the loading screen's own load has come, as a filled bar and a percentage.
class ProgressBar : public engine::Component {
public:
    engine::Ref<engine::Image> Bar;
    engine::Ref<engine::Label> Text;
    engine::Ref<LoadingScreen> ls;

    static void Describe(engine::TypeBuilder<ProgressBar>& type);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};
