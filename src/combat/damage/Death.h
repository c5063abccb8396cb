#pragma once

#include "engine/scene/Component.h"

/// A death sequence that finishes off a destroyed object and reports its end once. A wired event can start one.
class Death : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Death>& type);

    void DoDeath(engine::Callback<void()> whenDone);
    virtual void DoDeath();

    /// Runs the stored callback, at most once.
    virtual void Complete();

private:
    engine::Callback<void()> callback;
};
