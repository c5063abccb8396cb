#pragma once

#include "engine/base/Callback.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// An ordered list of callbacks. A raise works on the list as it was when the raise began, so listeners may join,
/// leave, raise again or be destroyed meanwhile. A listener's failure is logged and the next one is called.
template <class Signature>
class Listeners {
public:
    using Listener = Callback<Signature>;

    /// A listener that is added twice is called twice.
    void Add(Listener listener) {
        List next = Living();
        next.push_back(std::move(listener));
        list = std::make_shared<const List>(std::move(next));
    }

    void AddOnce(Listener listener) {
        if (!Contains(listener))
            Add(std::move(listener));
    }

    /// Removes the listener's latest entry.
    void Remove(const Listener& listener) {
        List next = Living();
        const auto found = std::find_if(next.rbegin(), next.rend(), [&](auto& each) { return each.IsSame(listener); });
        if (found != next.rend())
            next.erase(std::next(found).base());
        list = std::make_shared<const List>(std::move(next));
    }

    /// Removes every listener of one object, its lambdas too.
    void RemoveAllOf(Object* owner) {
        List next = Living();
        std::erase_if(next, [&](const Listener& each) { return each.Owner() == owner; });
        list = std::make_shared<const List>(std::move(next));
    }

    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }

    template <class Owner, class Method>
    void AddOnce(Owner* owner, Method method) {
        AddOnce(Listener(owner, method));
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Listener(owner, method));
    }

    void Clear() { list.reset(); }

    bool Contains(const Listener& listener) const {
        return list && std::any_of(list->begin(), list->end(), [&](auto& each) { return each.IsSame(listener); });
    }

    bool HasListeners() const {
        return list && std::any_of(list->begin(), list->end(), [](auto& each) { return static_cast<bool>(each); });
    }

protected:
    template <class Visit>
    void ForEach(Visit visit) const {
        const auto snapshot = list;
        if (!snapshot)
            return;
        for (const Listener& listener : *snapshot)
            if (listener)
                Guarded(listener.Owner().Get(), [&] { visit(listener); });
    }

private:
    using List = std::vector<Listener>;

    List Living() const {
        List living = list ? *list : List();
        std::erase_if(living, [](const Listener& each) { return !each; });
        return living;
    }

    std::shared_ptr<const List> list;
};

/// Tells its listeners that something happened.
template <class... Args>
class Event : public Listeners<void(Args...)> {
public:
    void Raise(Args... args) const {
        this->ForEach([&](auto& listener) { listener(args...); });
    }
};

/// Asks its listeners a question. The last one's answer counts; there is none when nobody listens.
template <class Answer, class... Args>
class Request : public Listeners<Answer(Args...)> {
public:
    std::optional<Answer> Ask(Args... args) const {
        std::optional<Answer> answer;
        this->ForEach([&](auto& listener) { answer = listener(args...); });
        return answer;
    }
};

}
