#pragma once

#include "engine/physics/backend/ColliderProxy.h"

namespace engine {

/// Holds the contacts and trigger changes of a step until it is over, and then tells the listeners.
class ContactQueue {
public:
    /// Notes that a body's collider touches another, and queues a contact when it did not in the step before.
    /// The impulse is what pushed the own body, and none for a swept shell.
    void Touch(ColliderProxy& own, const ColliderProxy& other, Vec3 point, Vec3 normal, Vec3 impulse = {});

    /// Takes what is inside a trigger now, oldest first, and queues the changes.
    void SetInside(ColliderProxy& trigger, const std::vector<ColliderProxy*>& now);

    void Deliver();

private:
    struct Notice {
        enum class Kind { Contact, Entered, Left };

        Kind kind = Kind::Contact;
        Ref<Collider> own;
        Ref<Collider> other;
        Vec3 point;
        Vec3 normal;
        Vec3 impulse;
    };

    void QueueForBoth(Notice::Kind kind, Ref<Collider> trigger, Ref<Collider> solid);
    static void Tell(const SceneObject& object, const Notice& notice);

    std::vector<Notice> notices;
};

}
