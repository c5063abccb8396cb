/*
 * Sets the scale afresh each frame from a cosine of unscaled time, so no error builds up.
 */
#include "flow/visuals/ScaleWobble.h"

#include "engine/scene/Transform.h"

using namespace engine;

void ScaleWobble::Describe(TypeBuilder<ScaleWobble>& type) {
    type.Field("pulseScale", &ScaleWobble::pulseScale);
    type.Field("speed", &ScaleWobble::speed);
    type.Field("startScale", &ScaleWobble::startScale);
}

void ScaleWobble::OnFrame() {
    // Runs from -1 to 1, so the default fields give sizes from 0.9 to 1.1.
    const float swing = std::cos(static_cast<float>(GetClock().UnscaledTime()) * speed);
    GetTransform().SetLocalScale(startScale + swing * pulseScale);
}
