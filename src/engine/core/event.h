#pragma once
// A synchronous event: handlers belong to an owner, and are called in subscription order over a
// snapshot of the list, so that a handler may subscribe, unsubscribe or raise the event again. A
// handler whose owner is gone is skipped, and one that throws ends only itself.

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/log.h"
#include "engine/core/guarded.h"
#include "engine/core/object.h"

namespace engine {

/// Identifies a method handler by its owner and the bytes of its member pointer.
struct HandlerKey {
    const void* owner = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    std::uint64_t closure = 0;  ///< non-zero for a closure: its listener id

    template <class Method>
    static HandlerKey Of(const void* owner, Method method) {
        static_assert(sizeof(Method) <= sizeof(HandlerKey::method));
        HandlerKey key;
        key.owner = owner;
        std::memcpy(key.method, &method, sizeof(Method));
        return key;
    }
    friend bool operator==(const HandlerKey& a, const HandlerKey& b) {
        return a.owner == b.owner && a.closure == b.closure && std::memcmp(a.method, b.method, sizeof(a.method)) == 0;
    }
};

/// Names a closure handler, to remove it again.
using ListenerId = std::uint64_t;

namespace detail {
ListenerId NextListenerId();
}

template <class... Args>
class Event {
public:
    /// Adds a method of an engine object. A null or duplicate handler is logged and refused.
    template <class Owner>
    bool Add(Owner* owner, void (std::type_identity_t<Owner>::*method)(Args...)) {
        static_assert(std::is_base_of_v<Object, Owner>, "an event handler's owner must be an engine object");
        if (!owner || !method) {
            base::Error("an event handler without owner or method was refused");
            return false;
        }
        HandlerKey key = HandlerKey::Of(static_cast<const Object*>(owner), method);
        PruneDead();  // a new owner may stand where a dead one stood
        for (const auto& handler : *m_handlers)
            if (handler.key == key) {
                base::Error("a handler of {} was added twice and refused", owner->Name());
                return false;
            }
        Mutable().push_back({key, owner, owner->Life(), [owner, method](Args... args) { (owner->*method)(args...); }});
        return true;
    }

    /// Adds a function that lives as long as its owner (a close action, a callback with bound values).
    template <class Function>
    requires std::is_invocable_v<Function&, Args...> ListenerId Add(const Object& owner, Function&& function) {
        HandlerKey key;
        key.owner = &owner;
        key.closure = detail::NextListenerId();
        Mutable().push_back(
            {key, &owner, owner.Life(), std::function<void(Args...)>(std::forward<Function>(function))});
        return key.closure;
    }

    template <class Owner>
    void Remove(Owner* owner, void (std::type_identity_t<Owner>::*method)(Args...)) {
        HandlerKey key = HandlerKey::Of(static_cast<const Object*>(owner), method);
        std::erase_if(Mutable(), [&](const Handler& handler) { return handler.key == key; });
    }

    void Remove(ListenerId id) {
        if (id == 0) return;
        std::erase_if(Mutable(), [&](const Handler& handler) { return handler.key.closure == id; });
    }

    /// Removes every handler of an owner.
    void RemoveOwner(const Object& owner) {
        std::erase_if(Mutable(), [&](const Handler& handler) { return handler.key.owner == &owner; });
    }

    void Clear() { m_handlers = std::make_shared<std::vector<Handler>>(); }

    void Invoke(Args... args) const {
        // The list is copied on write, so holding it is the snapshot.
        std::shared_ptr<const std::vector<Handler>> snapshot = m_handlers;
        for (const Handler& handler : *snapshot) {
            auto life = handler.life.lock();
            if (!life || !life->alive) continue;
            Guarded("a handler", *handler.owner, [&] { handler.call(args...); });
        }
    }

    /// Handlers whose owners are alive.
    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(m_handlers->begin(), m_handlers->end(), [](const Handler& h) {
            auto life = h.life.lock();
            return life && life->alive;
        }));
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Handler {
        HandlerKey key;
        const Object* owner;
        std::weak_ptr<LifeToken> life;
        std::function<void(Args...)> call;
    };

    /// Drops handlers whose owner is gone, so that lists don't grow with every owner ever added.
    void PruneDead() {
        auto dead = [](const Handler& handler) {
            auto life = handler.life.lock();
            return !life || !life->alive;
        };
        if (std::any_of(m_handlers->begin(), m_handlers->end(), dead)) std::erase_if(Mutable(), dead);
    }

    std::vector<Handler>& Mutable() {
        if (m_handlers.use_count() > 1) m_handlers = std::make_shared<std::vector<Handler>>(*m_handlers);
        return *m_handlers;
    }

    std::shared_ptr<std::vector<Handler>> m_handlers = std::make_shared<std::vector<Handler>>();
};

}  // namespace engine
