#pragma once
// A weak handle to an object of the tree. It tests false once the object is destroyed, and throws
// when followed then, so that a stale handle is found where it is used.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

class StaleRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object) {
        if (object) m_life = object->Life();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : m_object(other.GetIfAlive()), m_life(other.LifeWeak()) {}

    /// True while the object exists.
    explicit operator bool() const { return Alive(); }
    bool Alive() const {
        auto life = m_life.lock();
        return life && life->alive;
    }

    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }
    T& Get() const {
        if (!Alive()) throw StaleRefError(m_object ? "reference to a destroyed object" : "null reference");
        return *m_object;
    }
    /// The object, or null once it is gone.
    T* GetIfAlive() const { return Alive() ? m_object : nullptr; }

    /// Compares identity; two handles to one destroyed object stay equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.m_object == b.m_object; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.Alive(); }

    void Reset() {
        m_object = nullptr;
        m_life.reset();
    }
    const std::weak_ptr<LifeToken>& LifeWeak() const { return m_life; }
    /// The address the handle was made from, alive or not; for identity only.
    const T* Address() const { return m_object; }

private:
    T* m_object = nullptr;
    std::weak_ptr<LifeToken> m_life;
};

/// Casts a handle down; the result is empty when the object is of another type or gone.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.GetIfAlive()));
}

}  // namespace engine
