/*
 * Advances a wrapped time and writes it to the material. Min is added only on writing: with Max 1
 * and Min 0.5, a time of 1.2 wraps to 0.2 and 0.7 is written.
 */
#include "combat/effects/BlingShaderAnim.h"

#include "engine/render/Material.h"

using namespace engine;

void BlingShaderAnim::Describe(TypeBuilder<BlingShaderAnim>& type) {
    type.Field("Mat", &BlingShaderAnim::Mat);
    type.Field("Speed", &BlingShaderAnim::Speed);
    type.Field("Max", &BlingShaderAnim::Max);
    type.Field("Min", &BlingShaderAnim::Min);
}

void BlingShaderAnim::OnFrame() {
    if (!Mat)
        return;
    _time = Repeat(_time + DeltaTime() * Speed, Max);
    Mat->SetFloat("_time", _time + Min);
}
