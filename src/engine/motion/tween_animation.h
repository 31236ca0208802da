#pragma once
// A tween described by fields that a template fills, kept after it ends so that it can be rewound
// and replayed (on a click, or each time its object shows).

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/motion/tween.h"

namespace engine {

class TweenAnimation : public Component {
public:
    /// What is tweened. Fade and Colour drive a component of the object that implements AnimatedLook.
    enum class Kind : std::uint8_t { Move, LocalMove, Scale, Rotate, Fade, Colour };
    BOOST_DESCRIBE_NESTED_ENUM(Kind, Move, LocalMove, Scale, Rotate, Fade, Colour)

    Kind kind = Kind::LocalMove;
    glm::vec4 endValue{0.0f};  ///< x, y, z for the transform kinds; x alone for Fade; r, g, b, a for Colour
    double duration = 1.0;
    double delay = 0.0;
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool from = false;
    bool unscaled = false;
    bool autoPlay = true;  ///< plays when the object first shows

    /// Plays from where it is, making the tween on first use.
    void Play();
    void Pause();
    /// Back to the start and playing again.
    void Restart();
    void Rewind();
    bool IsPlaying() const { return m_tween.IsPlaying(); }

    void Start() override;
    void OnDestroy() override;

private:
    void Make();
    Tween m_tween;
    BOOST_DESCRIBE_CLASS(TweenAnimation, (),
                         (kind, endValue, duration, delay, ease, loops, loopType, relative, from, unscaled, autoPlay),
                         (), ())
};

}  // namespace engine
