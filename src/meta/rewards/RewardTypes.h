#pragma once

namespace engine {
class TypeRegistry;
}

/// The types of the rewards: the fly-in, the daily login reward, the reward calendar and the prize wheels.
void RegisterRewardTypes(engine::TypeRegistry& types);
