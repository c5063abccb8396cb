/*
 * Names a briefing's fields for the type builder; the objectives start as three empty strings.
 */
#include "core/data/MissionDataObjective.h"

using namespace engine;

void MissionDataObjective::Describe(TypeBuilder<MissionDataObjective>& type) {
    type.Field("MissionName", &MissionDataObjective::MissionName);
    type.Field("Objectives", &MissionDataObjective::Objectives);
}
