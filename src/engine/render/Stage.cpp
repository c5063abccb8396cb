/*
 * Answers visibility and weather queries from its lists, and in the presentation phase tidies the
 * renderers and sends visibility notices.
 */
#include "engine/render/Stage.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

const Weather& Stage::GetWeather() const {
    // Static, so that the returned reference stays valid.
    static const Weather fineDay;
    return weathers.empty() ? fineDay : *weathers.back();
}

bool Stage::IsInView(const Bounds& box, int layer) const {
    return std::ranges::any_of(cameras, [&](const Camera* camera) {
        return camera->Reaches(box, layer) && Frustum(camera->WorldToClip()).Touches(box);
    });
}

void Stage::Run(Phase phase) {
    if (phase != Phase::Presentation)
        return;
    renderers.Tidy();
    // Absent renderers must go first, as the loop below dereferences each entry.
    EraseAbsent(watched);
    // A listener may enable further renderers, which then wait for the next frame.
    for (size_t index = 0, count = watched.size(); index < count; ++index)
        watched[index]->ReportVisibility(watched[index]->IsVisible());
}

}
