/*
 * Lists the values that frame a vehicle for the type builder, under the same names as the struct's
 * members.
 */
#include "core/data/CameraSetting.h"

using namespace engine;

void CameraSetting::Describe(TypeBuilder<CameraSetting>& type) {
    type.Field("Offset", &CameraSetting::Offset);
    type.Field("DurationOffset", &CameraSetting::DurationOffset);
    type.Field("Ease", &CameraSetting::Ease);
    type.Field("RotationOffset", &CameraSetting::RotationOffset);
    type.Field("PositionOffset", &CameraSetting::PositionOffset);
}
