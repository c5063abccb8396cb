#pragma once

#include "core/pool/PoolBase.h"

#include <deque>

namespace Taldorin::Pool::Impl {

/// A pool of copies of a template that carries an item, made up front so that play makes no objects. A resizable
/// pool grows by one item for each pop from an empty queue; a fixed one then gives an item that it does not track.
class ComponentPool : public PoolBase {
public:
    static constexpr int DefaultCapacity = 2;
    static constexpr bool DefaultDebugState = true;
    static constexpr bool DefaultUsePoolAsParent = true;

    static void Describe(engine::TypeBuilder<ComponentPool>& type);

    int Count() const override;
    int AliveCount() const override;
    int Capacity() const { return _capacity; }

    void Instantiation(Api::ItemRef prefab, int capacity, bool resizable) override;
    void Instantiation(Api::ItemRef prefab, int capacity, bool resizable, bool debugState) override;
    void Instantiation(Api::ItemRef prefab, int capacity, bool resizable, bool usePoolAsParent,
                       bool debugState) override;

    Api::ItemRef Pop() override { return Pop(false); }
    Api::ItemRef Pop(bool handleAutomatic) override;
    Api::ItemRef Pop(engine::Vec3 position) override { return Pop(position, false); }
    Api::ItemRef Pop(engine::Vec3 position, bool handleAutomatic) override;
    Api::ItemRef Pop(engine::Vec3 position, engine::Quat rotation) override { return Pop(position, rotation, false); }
    Api::ItemRef Pop(engine::Vec3 position, engine::Quat rotation, bool handleAutomatic) override;

    void Push(Api::ItemRef item) override;

protected:
    Api::ItemRef ReturnNewItem() override;
    void Clean() override;

private:
    /// The oldest idle item that still exists; absent when there is none.
    Api::ItemRef Dequeue();

    std::deque<Api::ItemRef> _queue;
    int _capacity = 0;
    bool _resizable = false;
    bool _usePoolAsParent = DefaultUsePoolAsParent;
    Api::ItemRef prefab;
};

}
