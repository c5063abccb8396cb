/*
 * Turns the renderer's single visibility callback into two separate events, which
 * IsShipVisibleListener subscribes to.
 */
#include "ai/visibility/IsShipVisible.h"

void IsShipVisible::OnVisibilityChanged(bool visible) {
    if (visible)
        BecameVisible.Raise();
    else
        BecameInVisible.Raise();
}
