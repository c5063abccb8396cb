/*
 * Reads the difficulty from the scene loader, or gives 0 without one.
 */
#include "missions/BattleDifficulty.h"

#include "flow/loading/LoadInScenes.h"

int BattleDifficulty() {
    const auto loader = LoadInScenes::UnSafeInstance();
    return loader ? loader->Difficulty : 0;
}
