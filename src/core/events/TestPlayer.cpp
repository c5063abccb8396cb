/*
 * Announces its transform once, on its first frame, to whoever listens by then.
 */
#include "core/events/TestPlayer.h"

#include "core/events/EventManager.h"

void TestPlayer::OnFirstFrame() {
    EventManager::RegisterPlayer(GetTransform());
}
