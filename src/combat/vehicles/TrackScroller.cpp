/*
 * Copies the track renderers and speeds out of the model's ShipInfo, replacing the member
 * defaults.
 */
#include "combat/vehicles/TrackScroller.h"

#include "combat/vehicles/ShipInfo.h"

using namespace engine;

void TrackScroller::TakeTracks(const ShipInfo& info) {
    LeftTrack = info.Tracks[0];
    RightTrack = info.Tracks[1];
    ScrollSpeed = info.TrackScrollSpeed;
    RotationSpeed = info.TrackRotationSpeed;
}
