#pragma once

#include "engine/scene/Component.h"

namespace engine {

class FlatCollider;

/// Hears of the colliders that come into and leave the trigger on its object.
class FlatTriggerListener {
public:
    virtual void OnFlatEnter(FlatCollider& other) = 0;

    /// The other collider is absent when it left by being destroyed.
    virtual void OnFlatExit(Ref<FlatCollider> other) = 0;

protected:
    ~FlatTriggerListener() = default;
};

/// An upright rectangle about its object, by which a drop zone notices what is dragged over it.
class FlatCollider : public Component {
public:
    Vec2 Size;
    bool IsTrigger = false;

    static void Describe(TypeBuilder<FlatCollider>& type);

    Rect WorldRect() const;
};

/// Makes the trigger on its object watch the other running colliders of its canvas. Only its transform moves it.
class FlatBody : public Component {
protected:
    void OnLateFrame() override;

private:
    std::vector<Ref<FlatCollider>> inside;
};

}
