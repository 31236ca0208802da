/*
 * Keeps one Event for each pair of record type and name, made by the first subscription. Sending,
 * removing and counting only look a channel up, so a message nobody listens to leaves no entry
 * behind. The overloads without a name use a channel of their own: a named message doesn't reach
 * their listeners, nor the other way round.
 */
#pragma once
// The typed message bus: handlers per record type and optional message name, delivered
// synchronously in subscription order over a snapshot. Sending with no listener does nothing; a null
// or duplicate handler is logged and raised to the caller.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/event.h"

namespace engine {

class Bus {
public:
    template <class T, class Owner>
    void AddListener(Owner* owner, void (std::type_identity_t<Owner>::*method)(const T&)) {
        AddListener<T, Owner>({}, owner, method);
    }
    // Owner is deduced from the pointer alone, so a method inherited from a base class converts
    // and is accepted.
    template <class T, class Owner>
    void AddListener(std::string_view name, Owner* owner, void (std::type_identity_t<Owner>::*method)(const T&)) {
        if (!Channel<T>(name).Add(owner, method))
            throw std::invalid_argument("a null or duplicate message handler was refused");
    }
    /// A function as handler, living as long as its owner; remove it with the id.
    template <class T, class Function>
    ListenerId AddListener(std::string_view name, const Object& owner, Function&& function) {
        // Unlike methods, functions aren't checked for duplicates: adding one twice gives two ids
        // and two calls per message.
        return Channel<T>(name).Add(owner, std::forward<Function>(function));
    }
    template <class T, class Owner>
    void RemoveListener(Owner* owner, void (std::type_identity_t<Owner>::*method)(const T&)) {
        RemoveListener<T, Owner>({}, owner, method);
    }
    template <class T, class Owner>
    void RemoveListener(std::string_view name, Owner* owner, void (std::type_identity_t<Owner>::*method)(const T&)) {
        if (auto* channel = Existing<T>(name)) channel->Remove(owner, method);
    }
    // The type and name must be those used when adding, since only that one channel is searched.
    template <class T>
    void RemoveListener(std::string_view name, ListenerId id) {
        if (auto* channel = Existing<T>(name)) channel->Remove(id);
    }

    template <class T>
    void Send(const T& record) const {
        if (auto* channel = Existing<T>({})) channel->Invoke(record);
    }
    template <class T>
    void Send(std::string_view name, const T& record) const {
        if (auto* channel = Existing<T>(name)) channel->Invoke(record);
    }

    template <class T>
    std::size_t ListenerCount(std::string_view name = {}) const {
        auto* channel = Existing<T>(name);
        // Counts only handlers whose owners are still alive.
        return channel ? channel->Count() : 0;
    }

private:
    struct ChannelBase {
        // Lets the map free each typed channel through the base pointer.
        virtual ~ChannelBase() = default;
    };
    template <class T>
    struct TypedChannel : ChannelBase {
        Event<const T&> event;
    };
    using Key = std::pair<std::type_index, std::string>;

    template <class T>
    Event<const T&>& Channel(std::string_view name) {
        auto& slot = m_channels[Key(typeid(T), std::string(name))];
        if (!slot) slot = std::make_unique<TypedChannel<T>>();
        // The unchecked cast holds because the record type is part of the key, so this slot can
        // only contain a channel of T.
        return static_cast<TypedChannel<T>&>(*slot).event;
    }
    template <class T>
    const Event<const T&>* Existing(std::string_view name) const {
        auto it = m_channels.find(Key(typeid(T), std::string(name)));
        return it == m_channels.end() ? nullptr : &static_cast<TypedChannel<T>&>(*it->second).event;
    }
    template <class T>
    Event<const T&>* Existing(std::string_view name) {
        auto it = m_channels.find(Key(typeid(T), std::string(name)));
        return it == m_channels.end() ? nullptr : &static_cast<TypedChannel<T>&>(*it->second).event;
    }

    // Map nodes stay in place, so a handler may open new channels while another is being invoked.
    std::map<Key, std::unique_ptr<ChannelBase>> m_channels;
};

}  // namespace engine
