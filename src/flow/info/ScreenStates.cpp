/*
 * Shows or hides a state's screen on entry, skipping null.
 */
#include "flow/info/ScreenStates.h"

void ShowState::Enter() {
    if (_screen)
        _screen->Show();
}

void HideState::Enter() {
    if (_screen)
        _screen->Hide();
}
