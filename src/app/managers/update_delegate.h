#pragma once
// A parameterless handler that is an owner plus a method, so that it can be removed again by naming
// the same pair; a list of them that may change while it runs.

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/caught.h"
#include "base/log.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Varnholt {

class UpdateDelegate {
public:
    UpdateDelegate() = default;
    /// The owner may be any object; an engine object's handler is skipped once the object is gone.
    template <class Owner>
    UpdateDelegate(Owner* owner, void (std::type_identity_t<Owner>::*method)())
        : m_key(engine::HandlerKey::Of(owner, method)), m_call([owner, method] { (owner->*method)(); }) {
        if constexpr (std::is_base_of_v<engine::Object, Owner>) {
            if (owner) m_life = owner->Life();
            m_watched = owner != nullptr;
        }
        if (!owner || !method) m_call = nullptr;
    }

    explicit operator bool() const { return static_cast<bool>(m_call); }
    /// Same owner and same method.
    friend bool operator==(const UpdateDelegate& a, const UpdateDelegate& b) { return a.m_key == b.m_key; }

    void operator()() const {
        if (!m_call) return;
        if (m_watched) {
            auto life = m_life.lock();
            if (!life || !life->alive) return;
        }
        m_call();
    }

private:
    engine::HandlerKey m_key;
    std::function<void()> m_call;
    std::weak_ptr<engine::LifeToken> m_life;
    bool m_watched = false;
};

/// Handlers in the order added; one may be added more than once. A run walks the list as it was when
/// the run began, so handlers may add and remove others while it goes.
class UpdateDelegateList {
public:
    void Add(UpdateDelegate handler) {
        if (handler) Mutable().push_back(std::move(handler));
    }
    /// Takes out the last occurrence of an equal handler; none, nothing.
    void Remove(const UpdateDelegate& handler) {
        std::vector<UpdateDelegate>& list = Mutable();
        auto last = std::find(list.rbegin(), list.rend(), handler);
        if (last != list.rend()) list.erase(std::next(last).base());
    }
    void Invoke() const {
        std::shared_ptr<const std::vector<UpdateDelegate>> snapshot = m_handlers;
        for (const UpdateDelegate& handler : *snapshot) {
            // One failing handler ends only itself.
            try {
                handler();
            } catch (const std::exception& e) {
                base::Caught("an update handler failed: {}", e.what());
            }
        }
    }
    std::size_t Count() const { return m_handlers->size(); }
    bool Empty() const { return m_handlers->empty(); }
    void Clear() { m_handlers = std::make_shared<std::vector<UpdateDelegate>>(); }

private:
    std::vector<UpdateDelegate>& Mutable() {
        if (m_handlers.use_count() > 1) m_handlers = std::make_shared<std::vector<UpdateDelegate>>(*m_handlers);
        return *m_handlers;
    }

    std::shared_ptr<std::vector<UpdateDelegate>> m_handlers = std::make_shared<std::vector<UpdateDelegate>>();
};

}  // namespace Varnholt
