#pragma once

#include "engine/scene/World.h"

namespace Taldorin {

/// What all singletons do alike, whatever their type.
class SingletonBase : public engine::Component {
protected:
    /// Runs once, when the component has become the instance.
    virtual void Ini() {}

    /// Gives the first active component of the type, else a copy of its template, else a new object with one.
    static SingletonBase& FindOrMake(const engine::TypeInfo& type, bool (*isOfType)(engine::Component&));

    /// Makes this the instance, for the rest of the run; or destroys its object and gives false when another is.
    bool Claim(engine::Ref<SingletonBase>& instance);

    void InitialiseOnce();

private:
    bool _initialised = false;
};

/// A service of which one lives at a time, across scene loads. It is made on first use from the template
/// "Singleton/" and its type's name. A subclass with its own OnWake calls this one first.
template <class T>
class Singleton : public SingletonBase {
public:
    static T& Instance() {
        if (!_instance)
            _instance =
                FindOrMake(engine::TypeOf<T>(), [](Component& each) { return dynamic_cast<T*>(&each) != nullptr; });
        return static_cast<T&>(*_instance);
    }

    /// Absent until there is an instance; makes none.
    static engine::Ref<T> UnSafeInstance() { return static_cast<T*>(_instance.Get()); }

protected:
    void OnWake() override { Claim(_instance); }

    static inline engine::Ref<SingletonBase> _instance;
};

namespace Common {

/// A singleton that knows when it is a duplicate, and that is initialised on first use even while it sleeps.
template <class T>
class Singleton : public Taldorin::Singleton<T> {
public:
    static T& Instance() {
        Singleton& instance = Taldorin::Singleton<T>::Instance();
        instance.InitialiseOnce();
        return static_cast<T&>(instance);
    }

    bool WillBeDestroyed() const { return willDestroy; }

protected:
    void OnWake() override { willDestroy = !this->Claim(this->_instance); }

private:
    bool willDestroy = false;
};

}

}
