#pragma once
// A tween of one value (a float, a 2- or 3-vector or a colour) read through a getter and written
// through a setter.

#include <functional>

#include "engine/motion/tween.h"

namespace engine::detail {

template <class T>
class ValueTween final : public TweenState {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(end) {}

protected:
    void Begin() override {
        T current = m_getter ? m_getter() : m_end;
        T target = relative ? current + m_end : m_end;
        if (from) {
            m_start = target;
            m_finish = current;
        } else {
            m_start = current;
            m_finish = target;
        }
    }
    void Render(double local, int loop) override {
        T gap = m_finish - m_start;
        float progress = Progress(local);
        T offset = loopType == LoopType::Incremental ? gap * static_cast<float>(loop) : T{};
        if (m_setter) m_setter(m_start + offset + gap * progress);
    }

private:
    std::function<T()> m_getter;
    std::function<void(T)> m_setter;
    T m_end;
    T m_start{};
    T m_finish{};
};

}  // namespace engine::detail
