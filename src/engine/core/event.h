#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace mirelo {

/// Calls its listeners at once, in the order they were added. It may be raised from a listener and changed while
/// raised; a listener goes when its owner does.
///
/// A listener is a member function of the owner, with any arguments to bind after it, or a callable. Either may take
/// the event's arguments or ignore them:
///     mat.OnEnter.Wire(bell, &DoorBell::Ring);
///     door.OnOpen.Wire(lamp, &SceneObject::SetActive, true);
///     slider.OnChange.Listen(*this, [this](float value) { ... });
template <class... Args>
class Event {
public:
    /// Adds a listener of the scene's own wiring, which `Remove` and `RemoveAllListeners` leave alone.
    template <class Owner, class... Callback>
    void Wire(Owner& owner, Callback... callback) {
        Add(owner.Id(), true, Bind(owner, std::move(callback)...));
    }

    template <class Owner, class... Callback>
    void Listen(Owner& owner, Callback... callback) {
        Add(owner.Id(), false, Bind(owner, std::move(callback)...));
    }

    /// Removes what `owner` added with `Listen`.
    void Remove(const Object& owner) {
        Drop([id = owner.Id()](const Listener& listener) { return !listener.wired && listener.owner == id; });
    }

    void RemoveAllListeners() {
        Drop([](const Listener& listener) { return !listener.wired; });
    }

    bool HasListeners() const {
        for (const auto& listener : listeners)
            if (listener->owner.Alive()) return true;
        return false;
    }

    void Raise(Args... args) const {
        if (listeners.empty()) return;
        const auto present = listeners;
        for (const auto& listener : present)
            if (listener->owner.Alive()) listener->call(args...);
    }

private:
    using Call = std::function<void(Args...)>;

    struct Listener {
        ObjectId owner;
        bool wired;
        Call call;
    };

    template <class Owner, class Function, class... Bound>
    static Call Bind([[maybe_unused]] Owner& owner, Function function, Bound... bound) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return [target = &owner, function, bound...]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Function, Owner*, const Bound&..., Args&...>) {
                    (target->*function)(bound..., args...);
                } else {
                    (target->*function)(bound...);
                }
            };
        } else if constexpr (std::is_invocable_v<Function&, Args...>) {
            return function;
        } else {
            return [function](Args...) mutable { function(); };
        }
    }

    void Add(ObjectId owner, bool wired, Call call) {
        Drop([](const Listener& listener) { return !listener.owner.Alive(); });
        listeners.push_back(std::make_shared<Listener>(owner, wired, std::move(call)));
    }

    template <class Test>
    void Drop(Test test) {
        // Clearing the owner also silences the listener in a raise that is under way.
        for (const auto& listener : listeners)
            if (test(*listener)) listener->owner = {};
        std::erase_if(listeners, [](const auto& listener) { return listener->owner == ObjectId{}; });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace mirelo
