/*
 * Sets the battle's difficulty in the loader shared by mission tests.
 */
#include "missions/MissionTestSupport.h"

#include "flow/loading/LoadInScenes.h"

void MissionTest::SetDifficulty(int difficulty) {
    LoadInScenes::Instance().Difficulty = difficulty;
}
