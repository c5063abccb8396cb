/*
 * Gathers touches and trigger changes as notices, and hands them to the listeners later, in the
 * order they were queued. `Touch` and `SetInside` compare the present state with the previous one,
 * so that only changes become notices. `Deliver` then checks that both colliders still exist
 * before it tells anyone.
 */
#include "engine/physics/backend/ContactQueue.h"

#include "engine/physics/ContactListener.h"
#include "engine/physics/backend/BodyProxy.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// `own` must belong to a body. Of several points between the same two colliders only the first
// counts, and a pair also found in `lastContacts` is recorded again but not announced.
void ContactQueue::Touch(ColliderProxy& own, const ColliderProxy& other, Vec3 point, Vec3 normal, Vec3 impulse) {
    BodyProxy& body = *own.body;
    const std::pair pair(own.serial, other.serial);
    if (std::ranges::count(body.contacts, pair) > 0)
        return;
    body.contacts.push_back(pair);
    if (std::ranges::count(body.touching, other.reference) == 0)
        body.touching.push_back(other.reference);
    if (std::ranges::count(body.lastContacts, pair) > 0)
        return;

    // Scenery and what a shell hit have no turn of their own. They come first, since a shell switches itself off.
    if (!other.body || body.component.Swept)
        notices.push_back({Notice::Kind::Contact, other.reference, own.reference, point, -normal, -impulse});
    notices.push_back({Notice::Kind::Contact, own.reference, other.reference, point, normal, impulse});
}

// Both lists must be in ascending order of serial, as the searches rely on it. Going from serials
// {3, 5} to {5, 8} queues a leave for 3, then an entry for 8, and nothing for 5.
void ContactQueue::SetInside(ColliderProxy& trigger, const std::vector<ColliderProxy*>& now) {
    if (std::ranges::equal(trigger.insideSerials, now, {}, {}, &ColliderProxy::serial))
        return;
    for (size_t index = 0; index < trigger.inside.size(); ++index)
        if (!std::ranges::binary_search(now, trigger.insideSerials[index], {}, &ColliderProxy::serial))
            QueueForBoth(Notice::Kind::Left, trigger.reference, trigger.inside[index]);
    for (const ColliderProxy* solid : now)
        if (!std::ranges::binary_search(trigger.insideSerials, solid->serial))
            QueueForBoth(Notice::Kind::Entered, trigger.reference, solid->reference);

    // The two lists stay parallel: a serial can still be compared once its reference has become
    // empty.
    trigger.inside.clear();
    trigger.insideSerials.clear();
    for (const ColliderProxy* solid : now) {
        trigger.inside.push_back(solid->reference);
        trigger.insideSerials.push_back(solid->serial);
    }
}

// Nothing may be added to `notices` during this loop, since growth would invalidate the iteration.
void ContactQueue::Deliver() {
    for (const Notice& notice : notices) {
        if (!notice.own || !notice.other)
            continue;
        // A leave is passed on even if either collider has stopped running, so that an earlier
        // entry can be matched.
        if (notice.kind != Notice::Kind::Left && !(notice.own->IsRunning() && notice.other->IsRunning()))
            continue;
        const SceneObject& object = notice.own->GetOwner();
        const Ref<Body> body = notice.own->FindBody();
        Tell(object, notice);
        // A collider on the body's own object would otherwise have its listeners told twice.
        if (body && &body->GetOwner() != &object)
            Tell(body->GetOwner(), notice);
    }
    notices.clear();
}

void ContactQueue::QueueForBoth(Notice::Kind kind, Ref<Collider> trigger, Ref<Collider> solid) {
    notices.push_back({kind, trigger, solid, {}, {}, {}});
    notices.push_back({kind, solid, trigger, {}, {}, {}});
}

// Stops as soon as a listener switches the object off; an object that is already inactive hears
// nothing.
void ContactQueue::Tell(const SceneObject& object, const Notice& notice) {
    // By index, because a listener may add components.
    for (size_t index = 0; index < object.Components().size() && object.IsActive(); ++index) {
        Component* component = object.Components()[index].get();
        auto* listener = dynamic_cast<ContactListener*>(component);
        if (!listener)
            continue;
        Guarded(component, [&] {
            if (notice.kind == Notice::Kind::Contact)
                listener->OnContact({*notice.own, *notice.other, notice.point, notice.normal, notice.impulse});
            else if (notice.kind == Notice::Kind::Entered)
                listener->OnTriggerEntered(*notice.other);
            else
                listener->OnTriggerLeft(*notice.other);
        });
    }
}

}
