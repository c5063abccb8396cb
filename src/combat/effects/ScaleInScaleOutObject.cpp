/*
 * Scales Object through two chained tweens: enabling sets ResetScale and starts the tween to
 * StartScale, whose completion starts the one to EndScale. Both are kept in one list, which
 * OnDisabled passes to StopTweens. What is switched off at the end is this component's owner,
 * which need not be Object.
 */
#include "combat/effects/ScaleInScaleOutObject.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace Taldorin::Effects {

void ScaleInScaleOutObject::Describe(TypeBuilder<ScaleInScaleOutObject>& type) {
    type.Field("Object", &ScaleInScaleOutObject::Object);
    type.Field("StartEase", &ScaleInScaleOutObject::StartEase);
    type.Field("EndEase", &ScaleInScaleOutObject::EndEase);
    type.Field("ResetScale", &ScaleInScaleOutObject::ResetScale);
    type.Field("StartScaleDuration", &ScaleInScaleOutObject::StartScaleDuration);
    type.Field("EndDuration", &ScaleInScaleOutObject::EndDuration);
    type.Field("StartScale", &ScaleInScaleOutObject::StartScale);
    type.Field("EndScale", &ScaleInScaleOutObject::EndScale);
    type.Field("EndScaleDelay", &ScaleInScaleOutObject::EndScaleDelay);
    type.Field("StartScaleDelay", &ScaleInScaleOutObject::StartScaleDelay);
    type.Field("disableOnComplete", &ScaleInScaleOutObject::disableOnComplete);
}

void ScaleInScaleOutObject::OnEnabled() {
    tweens.clear();
    if (!Object)
        return;
    // Set before the delayed tween starts, so Object waits out StartScaleDelay at this size and
    // every enabling begins alike.
    Object->SetLocalScale(Vec3(ResetScale));
    tweens.emplace_back(Tweens::Scale(*Object, Vec3(StartScale), StartScaleDuration)
                            .SetEase(StartEase)
                            .SetDelay(StartScaleDelay)
                            .OnComplete({this, &ScaleInScaleOutObject::OnStartScaleComplete}));
}

// With the defaults the first tween ends at 1 second, and the second begins at 6 and ends at 7.
// StartScale and EndScale are then both 1, so the second tween only puts off the switching off.
void ScaleInScaleOutObject::OnStartScaleComplete() {
    if (!Object)
        return;
    Tween& tween = Tweens::Scale(*Object, Vec3(EndScale), EndDuration).SetEase(EndEase).SetDelay(EndScaleDelay);
    if (disableOnComplete)
        tween.OnComplete({this, [this] { GetOwner().SetActive(false); }});
    tweens.emplace_back(tween);
}

void ScaleInScaleOutObject::OnDisabled() {
    StopTweens(tweens);
}

}
