#pragma once

#include "engine/scene/World.h"

#include <mutex>

namespace Taldorin {

/// What all singletons do alike, whatever their type.
class SingletonBase : public engine::Component {
public:
    using IsOfType = bool (*)(engine::Component&);

protected:
    /// Runs once on each object that has become the instance.
    virtual void Ini() {}

    /// Gives the first active component of the type, destroying the objects of any others, else one on a copy of its
    /// template, else one on a new object named after the type. `instance` is the type's, which the new component
    /// claims as it wakes.
    static SingletonBase& FindOrMake(const engine::TypeInfo& type, IsOfType isOfType,
                                     engine::Ref<SingletonBase>& instance);

    /// Makes this the instance, and gives false after destroying this object when another already is.
    bool Claim(engine::Ref<SingletonBase>& instance, bool keepAcrossScenes);

    void InitialiseOnce();

private:
    bool _initialised = false;
};

/// A service of which one lives at a time, across scene loads. It is made on first use from the template
/// "Singleton/" and its type's name, else on a new object of that name. A subclass with its own OnWake calls this one
/// first, and should skip its own set-up when the object is a duplicate that is being destroyed.
template <class T>
class Singleton : public SingletonBase {
public:
    static T& Instance() {
        if (_instance)
            return static_cast<T&>(*_instance);
        const std::lock_guard guard(_instanceLock);
        if (!_instance)
            _instance = FindOrMake(engine::TypeOf<T>(), &IsT, _instance);
        return static_cast<T&>(*_instance);
    }

    /// Absent until there is an instance; makes none.
    static engine::Ref<T> UnSafeInstance() { return static_cast<T*>(_instance.Get()); }

protected:
    void OnWake() override { Claim(_instance, _dontDestroyOnLoad); }

    static bool IsT(engine::Component& component) { return dynamic_cast<T*>(&component) != nullptr; }

    static inline engine::Ref<SingletonBase> _instance;

    /// Whether the instance's whole hierarchy survives scene loads.
    static inline bool _dontDestroyOnLoad = true;

    /// Nothing contends for it, since all callers run on the main thread; it keeps creation from being entered twice.
    static inline std::recursive_mutex _instanceLock;
};

namespace Common {

/// A singleton that knows when it is a duplicate, and whose instance is initialised on first use even if it was made
/// asleep.
template <class T>
class Singleton : public Taldorin::Singleton<T> {
public:
    static T& Instance() {
        T& found = Taldorin::Singleton<T>::Instance();
        const std::lock_guard guard(Taldorin::Singleton<T>::_instanceLock);
        found.InitialiseOnce();
        return found;
    }

    bool WillBeDestroyed() const { return willDestroy; }

protected:
    void OnWake() override { willDestroy = !this->Claim(this->_instance, this->_dontDestroyOnLoad); }

private:
    bool willDestroy = false;
};

}

}
