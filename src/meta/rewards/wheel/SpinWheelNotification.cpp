/*
 * Shows a wheel's spin count and keeps it current. Waking finds the wheel and has it load its
 * saved count, enabling subscribes to its change event, and each change rewrites the text, its
 * colour and, if asked, the badge's visibility.
 */
#include "meta/rewards/wheel/SpinWheelNotification.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Label.h"
#include "meta/rewards/wheel/SpinTheWheelBase.h"

using namespace engine;

namespace Taldorin::SpinTheWheel {

void SpinWheelNotification::Describe(TypeBuilder<SpinWheelNotification>& type) {
    type.Field("NotificationText", &SpinWheelNotification::NotificationText);
    type.Field("NotificationObject", &SpinWheelNotification::NotificationObject);
    type.Field("SpinTheWheelObject", &SpinWheelNotification::SpinTheWheelObject);
    type.Field("NormalColor", &SpinWheelNotification::NormalColor);
    type.Field("EmptyColor", &SpinWheelNotification::EmptyColor);
    type.Field("HideIfZero", &SpinWheelNotification::HideIfZero);
    type.Method("UpdateNotification", &SpinWheelNotification::UpdateNotification);
}

void SpinWheelNotification::OnWake() {
    // The wheel's screen may be closed at this point, so inactive objects are searched too.
    if (!SpinTheWheelObject)
        SpinTheWheelObject = GetWorld().Find<SpinTheWheelBase>(Search::IncludeInactive);
    if (SpinTheWheelObject)
        SpinTheWheelObject->TryToAddFreeDailySpin();
}

void SpinWheelNotification::OnEnabled() {
    if (!SpinTheWheelObject)
        return;
    SpinTheWheelObject->OnSpinChanged.Add(this, &SpinWheelNotification::UpdateNotification);
    // Changes raised while the badge was disabled were not heard, so the current count is read at
    // once.
    UpdateNotification();
}

void SpinWheelNotification::OnDisabled() {
    if (SpinTheWheelObject)
        SpinTheWheelObject->OnSpinChanged.Remove(this, &SpinWheelNotification::UpdateNotification);
}

void SpinWheelNotification::UpdateNotification() {
    if (!SpinTheWheelObject)
        return;
    const int count = SpinTheWheelObject->SpinCount();
    if (NotificationText) {
        NotificationText->SetText(std::to_string(count));
        NotificationText->SetColor(count <= 0 ? EmptyColor : NormalColor);
    }
    // Without HideIfZero the object's own active state is left alone, and a 0 shows in EmptyColor.
    if (HideIfZero && NotificationObject)
        NotificationObject->SetActive(count > 0);
}

}
