/*
 * Enlarges the object by a fixed amount on each bounce and lerps it back every frame towards the
 * scale stored at wake.
 */
#include "flow/visuals/Bouncing.h"

#include "engine/scene/Transform.h"

using namespace engine;

namespace {

constexpr float SwellPerBounce = 0.05f;

}

void Bouncing::Describe(TypeBuilder<Bouncing>& type) {
    type.Field("maxBounce", &Bouncing::maxBounce);
    type.Field("rescaleSpeed", &Bouncing::rescaleSpeed);
    type.Field("tmpbool", &Bouncing::tmpbool);
    type.Method("Bounce", &Bouncing::Bounce);
}

// Adds to the present scale, so quick bounces stack: two in one frame take 1 to 1.1.
void Bouncing::Bounce() {
    GetTransform().SetLocalScale(GetTransform().LocalScale() + SwellPerBounce);
}

void Bouncing::OnWake() {
    _savedScale = GetTransform().LocalScale();
}

void Bouncing::OnFrame() {
    Transform& transform = GetTransform();
    if (!Approximately(transform.LocalScale(), _savedScale))
        transform.SetLocalScale(Lerp(transform.LocalScale(), _savedScale, rescaleSpeed * DeltaTime()));
    // Reading clears the flag, so one request gives one bounce.
    if (std::exchange(tmpbool, false))
        Bounce();
}
