#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/math/Rotation.h"

namespace engine {
class SceneObject;
class Transform;
}

namespace Taldorin::Pool::Api {

class IPool;

/// Something that a pool hands out and takes back instead of making and destroying it. An automatic item goes back
/// to its pool by itself when it is ready.
class IPoolableItem {
public:
    /// When the item has finished its work, after it went back to its pool.
    engine::Event<> OnReady;

    virtual ~IPoolableItem() = default;

    virtual engine::SceneObject& ItemObject() const = 0;
    virtual engine::Transform& ItemTransform() const = 0;

    /// Set only while an automatic item is out.
    virtual engine::Ref<IPool> Pool() const = 0;
    virtual bool IsAutomatic() const = 0;
    virtual bool IsEnabled() const = 0;

    /// Whether the item is still busy, as an effect's particles are.
    virtual bool IsAlive() const = 0;

    virtual void SetAutomaticState(bool state, engine::Ref<IPool> pool) = 0;
    virtual void ResetState() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void Ready() = 0;
};

using ItemRef = engine::Ref<IPoolableItem>;

/// A queue of idle copies of one template.
class IPool {
public:
    virtual ~IPool() = default;

    /// The idle items.
    virtual int Count() const = 0;

    /// Makes the capacity's copies of the template at once, after taking away those of an earlier call.
    virtual void Instantiation(ItemRef prefab, int capacity, bool resizable) = 0;
    virtual void Instantiation(ItemRef prefab, int capacity, bool resizable, bool debugState) = 0;
    virtual void Instantiation(ItemRef prefab, int capacity, bool resizable, bool usePoolAsParent, bool debugState) = 0;
    virtual void SetDebug(bool debugState) = 0;

    /// An item that is out, active, and from then on the caller's; an automatic one comes back by itself.
    virtual ItemRef Pop() = 0;
    virtual ItemRef Pop(bool handleAutomatic) = 0;
    virtual ItemRef Pop(engine::Vec3 position) = 0;
    virtual ItemRef Pop(engine::Vec3 position, bool handleAutomatic) = 0;
    virtual ItemRef Pop(engine::Vec3 position, engine::Quat rotation) = 0;
    virtual ItemRef Pop(engine::Vec3 position, engine::Quat rotation, bool handleAutomatic) = 0;

    /// Once for each item that is out.
    virtual void Push(ItemRef item) = 0;
};

/// Events that content can attach calls to.
using OnInstantiatedEvent = engine::WiredEvent<>;
using OnCleanedEvent = engine::WiredEvent<>;
using OnPoppedEvent = engine::WiredEvent<engine::Ref<engine::SceneObject>>;
using OnPushedEvent = engine::WiredEvent<engine::Ref<engine::SceneObject>>;
using OnDebugStateChangedEvent = engine::WiredEvent<bool>;

}
