/*
 * Names the fields of a shell's figures for the type builder, with the firing sounds as a list, so
 * one kind of shell can have several.
 */
#include "core/data/ProjectileData.h"

using namespace engine;

void ProjectileData::Describe(TypeBuilder<ProjectileData>& type) {
    type.Field("ProjectileType", &ProjectileData::ProjectileType);
    type.Field("FireRate", &ProjectileData::FireRate);
    type.Field("Damage", &ProjectileData::Damage);
    type.Field("Range", &ProjectileData::Range);
    type.Field("Duration", &ProjectileData::Duration);
    type.Field("Cooldown", &ProjectileData::Cooldown);
    type.Field("FireSounds", &ProjectileData::FireSounds);
}
