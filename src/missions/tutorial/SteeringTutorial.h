#pragma once

#include "missions/tutorial/UIPageSequence.h"

namespace engine {
class Walker;
}
class Player;

/// The first lesson: drive 30 m, turn the camera for 3 s by touch or by tilt, whichever the player uses, then find
/// the target on the radar. The HUD shows only what has been taught so far.
class SteeringTutorial : public UIPageSequence {
public:
    engine::Ref<::Player> player;
    engine::Ref<engine::Walker> characterController;
    float tempDist = 0;
    float DistanceChecker = 0;
    engine::Ref<engine::SceneObject> Target;
    bool IsMovingScreen = false;
    float ScreenTimer = 0;
    bool rotationDone = false;

    static void Describe(engine::TypeBuilder<SteeringTutorial>& type);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void BeginTurning();
    void BeginTarget();
    void StopFollowingTurns();
    void EventManager_OnXAccelerationChanged(float value);
    void EventManager_OnYAccelerationChanged(float value);
    void MissionEvents_OnMissionComplete();

    bool turning = false;
    float turnX = 0;
    float turnY = 0;
};
