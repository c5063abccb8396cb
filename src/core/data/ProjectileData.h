#pragma once

#include "core/types/GameEnums.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/TypeBuilder.h"

/// The figures of one kind of shell, and the sounds of a gun that fires it.
class ProjectileData : public engine::Asset {
public:
    ::ProjectileType ProjectileType = ::ProjectileType::None;

    /// The least seconds between two shots of a gun that fires it.
    float FireRate = 0;
    float Damage = 0;
    float Range = 0;
    float Duration = 0;
    float Cooldown = 0;

    /// One of them plays with each shot.
    std::vector<engine::Ref<engine::AudioClip>> FireSounds;

    static void Describe(engine::TypeBuilder<ProjectileData>& type);
};
