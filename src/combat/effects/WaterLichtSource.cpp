/*
 * Writes its own transform's forward direction into the material each frame. LichtSource only has
 * to be set; its direction is not read.
 */
#include "combat/effects/WaterLichtSource.h"

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

using namespace engine;

void WaterLichtSource::Describe(TypeBuilder<WaterLichtSource>& type) {
    type.Field("LichtSource", &WaterLichtSource::LichtSource);
    type.Field("WaterMaterial", &WaterLichtSource::WaterMaterial);
}

void WaterLichtSource::OnFrame() {
    if (LichtSource && WaterMaterial)
        WaterMaterial->SetVector("_WorldLightDir", Vec4(GetTransform().Forward(), 0));
}
