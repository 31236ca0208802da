#pragma once
// A synchronous event: handlers are an owner plus a method, called in subscription order over a
// snapshot of the list, so that a handler may subscribe, unsubscribe or raise the event again.
// A handler whose owner is gone is skipped.

#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/log.h"
#include "engine/core/object.h"

namespace engine {

/// Identifies a handler by its owner and the bytes of its member pointer.
struct HandlerKey {
    const void* owner = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};

    template <class Method>
    static HandlerKey Of(const void* owner, Method method) {
        static_assert(sizeof(Method) <= sizeof(HandlerKey::method));
        HandlerKey key;
        key.owner = owner;
        std::memcpy(key.method, &method, sizeof(Method));
        return key;
    }
    friend bool operator==(const HandlerKey& a, const HandlerKey& b) {
        return a.owner == b.owner && std::memcmp(a.method, b.method, sizeof(a.method)) == 0;
    }
};

template <class... Args>
class Event {
public:
    template <class Owner>
    void Add(Owner* owner, void (Owner::*method)(Args...)) {
        static_assert(std::is_base_of_v<Object, Owner>, "an event handler's owner must be an engine object");
        if (!owner || !method) {
            base::Error("an event handler without owner or method was not added");
            return;
        }
        HandlerKey key = HandlerKey::Of(owner, method);
        for (const auto& handler : *m_handlers)
            if (handler.key == key) {
                base::Error("a handler of {} was added twice", owner->Name());
                return;
            }
        Mutable().push_back({key, owner->Life(), [owner, method](Args... args) { (owner->*method)(args...); }});
    }

    template <class Owner>
    void Remove(Owner* owner, void (Owner::*method)(Args...)) {
        HandlerKey key = HandlerKey::Of(owner, method);
        auto& handlers = Mutable();
        std::erase_if(handlers, [&](const Handler& handler) { return handler.key == key; });
    }

    /// Removes every handler of an owner.
    void RemoveOwner(const void* owner) {
        std::erase_if(Mutable(), [&](const Handler& handler) { return handler.key.owner == owner; });
    }

    void Invoke(Args... args) const {
        // The list is copied on write, so holding it is the snapshot.
        std::shared_ptr<const std::vector<Handler>> snapshot = m_handlers;
        for (const Handler& handler : *snapshot) {
            auto life = handler.life.lock();
            if (!life || !life->alive) continue;
            handler.call(args...);
        }
    }

    std::size_t Count() const { return m_handlers->size(); }
    bool Empty() const { return m_handlers->empty(); }

private:
    struct Handler {
        HandlerKey key;
        std::weak_ptr<LifeToken> life;
        std::function<void(Args...)> call;
    };

    std::vector<Handler>& Mutable() {
        if (m_handlers.use_count() > 1) m_handlers = std::make_shared<std::vector<Handler>>(*m_handlers);
        return *m_handlers;
    }

    std::shared_ptr<std::vector<Handler>> m_handlers = std::make_shared<std::vector<Handler>>();
};

}  // namespace engine
