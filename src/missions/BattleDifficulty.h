#pragma once

/// The difficulty of the battle under way, a DifficultyType's value: the scene loader's, or Normal without one.
int BattleDifficulty();
