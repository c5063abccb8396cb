#pragma once

namespace engine {
class TypeRegistry;
}

/// The types of the rewards: the fly-in, the daily login reward, the reward calendar, the prize wheels and the daily
/// missions.
void RegisterRewardTypes(engine::TypeRegistry& types);
