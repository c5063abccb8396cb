/*
 * Enters its settings in the stage's list of weathers while it is enabled. The list holds bare
 * pointers, so the entry has to go before the component does.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/Stage.h"
#include "engine/scene/World.h"

namespace engine {

void Atmosphere::Describe(TypeBuilder<Atmosphere>& type) {
    type.Field("SunBearing", &Atmosphere::SunBearing);
    type.Field("SunHeight", &Atmosphere::SunHeight);
    type.Field("Sun", &Atmosphere::Sun);
    type.Field("SkyLight", &Atmosphere::SkyLight);
    type.Field("GroundLight", &Atmosphere::GroundLight);
    type.Field("Zenith", &Atmosphere::Zenith);
    type.Field("Haze", &Atmosphere::Haze);
    type.Field("Clouds", &Atmosphere::Clouds);
    type.Field("CloudCover", &Atmosphere::CloudCover);
    type.Field("HazeDistance", &Atmosphere::HazeDistance);
    type.Field("ShadowDistance", &Atmosphere::ShadowDistance);
}

void Atmosphere::OnEnabled() {
    // Appended, so that the one enabled last stands at the back.
    GetWorld().Get<Stage>().weathers.push_back(this);
}

void Atmosphere::OnDisabled() {
    std::erase(GetWorld().Get<Stage>().weathers, this);
}

}
