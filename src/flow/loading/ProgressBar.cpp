/*
 * Finds the loading screen on its own object at the first frame, then reads its progress every
 * frame; without one it shows 0.
 */
#include "flow/loading/ProgressBar.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "flow/loading/LoadingScreen.h"

using namespace engine;

void ProgressBar::Describe(TypeBuilder<ProgressBar>& type) {
    type.Field("Bar", &ProgressBar::Bar);
    type.Field("Text", &ProgressBar::Text);
}

void ProgressBar::OnFirstFrame() {
    ls = GetOwner().Find<LoadingScreen>();
}

void ProgressBar::OnFrame() {
    const float progress = ls ? ls->Progress() : 0;
    if (Bar)
        Bar->SetFillAmount(progress);
    // The cast cuts off the fraction, so 0.999 still reads 99%.
    if (Text)
        Text->SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
}
