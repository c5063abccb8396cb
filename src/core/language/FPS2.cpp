/*
 * Sums the rate of each frame until the interval has run out, writes the mean to the label and
 * starts the next interval from zero.
 */
#include "core/language/FPS2.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"

using namespace engine;

void FPS2::Describe(TypeBuilder<FPS2>& type) {
    type.Field("updateInterval", &FPS2::updateInterval);
}

void FPS2::OnFirstFrame() {
    label = GetOwner().Find<Label>();
    if (!label) {
        LogError("FramesPerSecond needs a GUIText component!");
        SetEnabled(false);
        return;
    }
    timeleft = updateInterval;
}

void FPS2::OnFrame() {
    const float duration = DeltaTime();
    // A frame with time stopped says nothing of the rate.
    if (duration <= 0)
        return;
    timeleft -= duration;
    // Dividing by the scaled step alone would distort the rate under slow motion: at scale 0.5, a
    // step of 0.01 counts as 50, not 100.
    accum += GetClock().Scale() / duration;
    ++frames;
    if (timeleft > 0)
        return;
    label->SetText(fmt::format("FPS2 - {:.2f}", accum / static_cast<float>(frames)));
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}
