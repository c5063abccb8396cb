#pragma once

#include "engine/scene/Component.h"

/// Removes its object on the first frame at which more than Deadline game seconds have passed.
class TimedDestroyer : public engine::Component {
public:
    float Deadline = 5;

    static void Describe(engine::TypeBuilder<TimedDestroyer>& type);

protected:
    void OnFrame() override;

private:
    float counter = 0;
};
