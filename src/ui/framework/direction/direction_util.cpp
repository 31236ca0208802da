/*
 * Plays timed motions on interface objects (fades, moves, scales, turns, size and fill changes,
 * sprite swaps) and offers a few operations that set a look or transform at once. A start
 * operation ignores a null target, then passes a coroutine to Record, which files it in the table
 * of its kind; a target thus has one recorded motion per kind, while motions of different kinds
 * can overlap. The coroutines test the target again after waiting, because it can go between
 * frames, and then end without onFinish. A motion that completes sets its final value before
 * calling onFinish. LateUpdate drops the entries of vanished targets.
 */
#include "ui/framework/direction/direction_util.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/util/math_datas.h"
#include "engine/motion/animated_look.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/ui_drawable.h"
#include "engine/ui/ui_rect.h"

namespace Varnholt {

VARNHOLT_COMPONENT(DirectionUtil);

namespace {

/// The table sine rising from 0 to 1 as `elapsed` goes from 0 to `length`.
float Ease(double elapsed, float length) { return MathDatas::Sin(static_cast<float>(elapsed * 90.0 / length)); }
/// The table cosine falling from 1 to 0 over the same run.
float CosEase(double elapsed, float length) { return MathDatas::Cos(static_cast<float>(elapsed * 90.0 / length)); }

/// Everything drawn in UI order that has a colour, the target first, then each child's subtree in order.
void CollectGraphics(engine::GameObject& object, std::vector<engine::Ref<engine::Component>>& out) {
    for (const auto& component : object.Components())
        if (dynamic_cast<engine::UIDrawable*>(component.get()) && dynamic_cast<engine::AnimatedLook*>(component.get()))
            out.emplace_back(component.get());
    for (const auto& child : object.Children()) CollectGraphics(*child, out);
}
// The list is a snapshot: a child added after this call is not part of the motion, and one that
// goes is skipped through its reference.
std::vector<engine::Ref<engine::Component>> Graphics(engine::GameObject& object) {
    std::vector<engine::Ref<engine::Component>> graphics;
    CollectGraphics(object, graphics);
    return graphics;
}
// Gives null once the graphic is gone, so callers test the result. For a living graphic the cast
// succeeds, since CollectGraphics takes only components that have an AnimatedLook.
engine::AnimatedLook* Look(const engine::Ref<engine::Component>& graphic) {
    return dynamic_cast<engine::AnimatedLook*>(graphic.GetIfAlive());
}
// Reads the colour afresh, so red, green and blue stay as they are at the time of the call.
void SetAlpha(const engine::Ref<engine::Component>& graphic, float alpha) {
    if (engine::AnimatedLook* look = Look(graphic)) {
        glm::vec4 colour = look->AnimatedColour();
        colour.a = alpha;
        look->SetAnimatedColour(colour);
    }
}

void Call(const DirectionUtil::Callback& callback) {
    if (callback) callback();
}

glm::vec3 ScaleAxis(glm::vec3 scale, eScale axis, float value) {
    switch (axis) {
        case eScale::eScale_X: scale.x = value; break;
        case eScale::eScale_Y: scale.y = value; break;
        case eScale::eScale_Z: scale.z = value; break;
        case eScale::eScale_XY: scale.x = scale.y = value; break;
        case eScale::eScale_Max: break;
    }
    return scale;
}

/// The corner offset a diagonal direction names, or nothing for a straight one.
std::optional<glm::vec2> Corner(eMoveDirection direction) {
    // The signs take x to the right and y upwards, so a left and up corner is (-1, 1). An empty
    // result tells the diagonal move that it has no path.
    switch (direction) {
        case eMoveDirection::eMD_LeftUp: return glm::vec2{-1, 1};
        case eMoveDirection::eMD_LeftDown: return glm::vec2{-1, -1};
        case eMoveDirection::eMD_RightUP: return glm::vec2{1, 1};
        case eMoveDirection::eMD_RightDown: return glm::vec2{1, -1};
        default: return std::nullopt;
    }
}

// Two overloads let the Record template name its target in an error, whether that target is a game
// object or a component.
std::string PathOf(const engine::GameObject& object) { return object.Path(); }
std::string PathOf(const engine::Component& component) { return component.Owner().Path(); }

}  // namespace

// Starts the routine and files its handle. With removePrevDir false the target must have no entry
// in this table, not even one of a finished motion, because Add throws on a second entry.
template <class T>
void DirectionUtil::Record(DirectionTable<T>& table, T& target, engine::Routine routine, bool removePrevDir) {
    // The old motion has to stop before the new one starts, since the new one's first step already
    // writes to the target and the old one would go on writing to the same value.
    if (removePrevDir) table.Remove(target);
    engine::Ref<T> alive(&target);
    engine::RoutineHandle handle = StartRoutine(std::move(routine));
    // The motion's first step runs inside the start and may have ended the target already.
    if (alive) table.Add(target, std::move(handle), PathOf(target));
}

// ---- start operations ----

void DirectionUtil::PlayColorDirection(Target target, float duration, bool isvisible, float delayTime,
                                       Callback onFinish, bool removePrevDir) {
    // The null test has to come before Record, which takes the target by reference.
    if (!target) return;
    Record(m_colorTable, *target, PlayColor(target, duration, isvisible, delayTime, std::move(onFinish)),
           removePrevDir);
}

void DirectionUtil::PlayPointMoveDirection(Target target, glm::vec3 endPos, float _startTime, float _endTime,
                                           Callback onStart, Callback onFinish, bool removePrevDir) {
    if (!target) return;
    // The inner call has no removePrevDir and so means the routine of the same name. Point, wave,
    // normal and diagonal moves share m_positionTable, so starting one of them can replace any
    // other on the same target.
    Record(m_positionTable, *target,
           PlayPointMoveDirection(target, endPos, _startTime, _endTime, std::move(onStart), std::move(onFinish)),
           removePrevDir);
}

void DirectionUtil::PlayWaveMoveDirection(Target target, eMoveDirection _eDrection, float _startTime, float _endTime,
                                          float _gradient, bool _overturn, float _wavevolum, Callback onStart,
                                          Callback onFinish, bool removePrevDir) {
    if (!target) return;
    Record(m_positionTable, *target,
           PlayWaveMoveDirection(target, _eDrection, _startTime, _endTime, _gradient, _overturn, _wavevolum,
                                 std::move(onStart), std::move(onFinish)),
           removePrevDir);
}

void DirectionUtil::PlayNormalMoveDrection(Target target, eMoveDirection _eDrection, glm::vec3 endPos, float startPos,
                                           float delayTime, float playtime, float duration, bool _overturn,
                                           Callback onStart, Callback onFinish, bool removePrevDir) {
    if (!target) return;
    Record(m_positionTable, *target,
           PlayNormalMoveDrection(target, _eDrection, endPos, startPos, delayTime, playtime, duration, _overturn,
                                  std::move(onStart), std::move(onFinish)),
           removePrevDir);
}

void DirectionUtil::PlayDiagonalMoveDrection(Target target, eMoveDirection _eDrection, glm::vec3 endPos,
                                             glm::vec3 startPos, float delayTime, float playtime, float duration,
                                             bool _overturn, Callback onStart, Callback onFinish, bool removePrevDir) {
    if (!target) return;
    Record(m_positionTable, *target,
           PlayDiagonalMoveDrection(target, _eDrection, endPos, startPos, delayTime, playtime, duration, _overturn,
                                    std::move(onStart), std::move(onFinish)),
           removePrevDir);
}

void DirectionUtil::PlaySimpleScaleControl(Target target, float _PlayTime, float _delayTime, glm::vec3 _GoalSize,
                                           Callback onFinish, bool removePrevDir) {
    if (!target) return;
    // The three scale motions share m_scaleTable, so they replace one another just as the moves
    // do.
    Record(m_scaleTable, *target, PlaySimpleScale(target, _PlayTime, _delayTime, _GoalSize, std::move(onFinish)),
           removePrevDir);
}

void DirectionUtil::PlayScaleControl(Target target, eScale _eScale, float _PlayTime, float _delayTime, float _MinSize,
                                     float _MaxSize, bool _overturn, Callback onFinish, bool removePrevDir) {
    if (!target) return;
    Record(m_scaleTable, *target,
           PlayScale(target, _eScale, _PlayTime, _delayTime, _MinSize, _MaxSize, _overturn, std::move(onFinish)),
           removePrevDir);
}

void DirectionUtil::PlayScaleControlTest(Target target, eScale _eScale, float _PlayTime, float _delayTime,
                                         float _MinSize, float _MaxSize, bool _overturn, Callback onFinish,
                                         bool removePrevDir) {
    if (!target) return;
    Record(m_scaleTable, *target,
           PlayScaletest(target, _eScale, _PlayTime, _delayTime, _MinSize, _MaxSize, _overturn, std::move(onFinish)),
           removePrevDir);
}

void DirectionUtil::PlaySizeDeltaControl(ImageTarget target, eSizeDelta _eSizeDelta, float _playTime, float _Size,
                                         float _MaxSize, Callback onFinish, bool removePrevDir) {
    if (!target) return;
    Record(m_sizeTable, *target, PlaySizeDelta(target, _eSizeDelta, _playTime, _Size, _MaxSize, std::move(onFinish)),
           removePrevDir);
}

void DirectionUtil::PlayFillAmountControl(ImageTarget target, float _playTime, float _fspeed, bool _overturn,
                                          Callback onFinish, bool removePrevDir) {
    if (!target) return;
    // The plain fill and the gauge fill both write fillAmount and therefore share m_fillTable.
    Record(m_fillTable, *target, PlayFillAmount(target, _playTime, _fspeed, _overturn, std::move(onFinish)),
           removePrevDir);
}

void DirectionUtil::PlayFillAmountGaugeControl(ImageTarget target, float _playTime, float _fgauge, float startgauge,
                                               float _firstPlayTime, Callback onFinish, bool removePrevDir) {
    if (!target) return;
    Record(m_fillTable, *target,
           PlayFillAmountGauge(target, _playTime, _fgauge, startgauge, _firstPlayTime, std::move(onFinish)),
           removePrevDir);
}

void DirectionUtil::PlayRotationControl(Target _target, float _playTime, glm::vec3 _goalAngle, Callback onFinish,
                                        bool removePrevDir) {
    if (!_target) return;
    Record(m_rotationTable, *_target, PlayRotation(_target, _playTime, _goalAngle, std::move(onFinish)), removePrevDir);
}

void DirectionUtil::PlayImageSwitchControl(ImageTarget target, engine::Sprite sprite1, engine::Sprite sprite2,
                                           float _cycleTime, bool _loop, Callback onFinish, bool removePrevDir) {
    if (!target) return;
    Record(m_imageSwitchTable, *target,
           PlayImageSwitch(target, std::move(sprite1), std::move(sprite2), _cycleTime, _loop, std::move(onFinish)),
           removePrevDir);
}

// ---- routines ----

engine::Routine DirectionUtil::PlayColor(Target target, float duration, bool isvisible, float delayTime,
                                         Callback onFinish) {
    if (!target) co_return;
    // The graphics are collected once, before the delay, so the fade works on the same set
    // throughout.
    std::vector<engine::Ref<engine::Component>> graphics = Graphics(*target);
    std::vector<glm::vec4> colours;
    for (const auto& graphic : graphics) {
        // The starting alpha is set before the delay: an object about to appear is already hidden
        // while it waits, and one about to vanish is fully opaque.
        SetAlpha(graphic, isvisible ? 0.0f : 1.0f);
        engine::AnimatedLook* look = Look(graphic);
        // White fills the place of a missing look, which keeps colours and graphics at the same
        // indices.
        colours.push_back(look ? look->AnimatedColour() : glm::vec4(1.0f));
    }
    engine::Seconds delay(delayTime);
    co_await delay;
    double start = Now();
    // A duration of 0 skips the loop, so Ease never divides by zero, and the final alpha is set
    // directly after the delay. The other loops that ease over a length rely on the same test.
    while (Now() - start < duration) {
        if (!target) co_return;
        // The sine starts fast and ends slowly: halfway through, the angle is 45 degrees and ease
        // is about 0.71, so a fade-in has alpha 0.71 and a fade-out 0.29.
        float ease = Ease(Now() - start, duration);
        for (std::size_t i = 0; i < graphics.size(); ++i)
            if (engine::AnimatedLook* look = Look(graphics[i])) {
                // Starts from the stored colour, so a red, green or blue value set by other code
                // during the fade is overwritten at the next step.
                glm::vec4 colour = colours[i];
                colour.a = isvisible ? ease : 1.0f - ease;
                look->SetAnimatedColour(colour);
            }
        co_await engine::NextFrame{};
    }
    if (!target) co_return;
    // The last step of the loop falls short of the full duration, so the exact end value is set
    // here.
    for (const auto& graphic : graphics) SetAlpha(graphic, isvisible ? 1.0f : 0.0f);
    Call(onFinish);
}

engine::Routine DirectionUtil::PlayPointMoveDirection(Target target, glm::vec3 endPos, float _startTime, float _endTime,
                                                      Callback onStart, Callback onFinish) {
    // Both times count from the start of the routine: with _startTime 0.5 and _endTime 2 the
    // target waits 0.5 seconds and then moves for 1.5.
    engine::Seconds wait(_startTime);
    co_await wait;
    if (!target) co_return;
    Call(onStart);
    // onStart is outside code and may have ended the target, which the next line would otherwise
    // read.
    if (!target) co_return;
    // The position is read after onStart, so the callback can still place the target where the
    // move should begin.
    glm::vec3 from = target->GetTransform().LocalPosition();
    glm::vec3 gap = endPos - from;
    float length = _endTime - _startTime;
    double start = Now();
    while (Now() - start < length) {
        if (!target) co_return;
        target->GetTransform().SetLocalPosition(from + gap * Ease(Now() - start, length));
        co_await engine::NextFrame{};
    }
    if (!target) co_return;
    target->GetTransform().SetLocalPosition(endPos);
    Call(onFinish);
}

engine::Routine DirectionUtil::PlayWaveMoveDirection(Target target, eMoveDirection _eDrection, float _startTime,
                                                     float _endTime, float _gradient, bool _overturn, float _wavevolum,
                                                     Callback onStart, Callback onFinish) {
    if (!target) co_return;
    // The resting position is taken before onStart. The wave swings around it and returns to it at
    // the end, so a position set in onStart does not last.
    glm::vec3 from = target->GetTransform().LocalPosition();
    Call(onStart);
    float length = _endTime - _startTime;
    double start = Now();
    // The loop covers the wait as well: until _startTime has passed, elapsed is not positive and
    // the target is left alone. onStart has therefore run before the wait, unlike in the other
    // moves.
    while (Now() - start < _endTime) {
        if (!target) co_return;
        double elapsed = Now() - start - _startTime;
        if (elapsed > 0 && length > 0) {
            // The phase runs from length down to 0, or upwards with _overturn. As it also sets the
            // strength below, the swing dies away by default and grows when overturned.
            double phase = _overturn ? elapsed : length - elapsed;
            // _wavevolum is the power of the fading: at half the phase, 1 leaves 0.5 of the swing
            // and 2 leaves 0.25. At 0 or below the swing keeps its full strength.
            float factor = _wavevolum > 0 ? static_cast<float>(std::pow(phase / length, _wavevolum)) : 1.0f;
            // One full cosine turn is made over the length. With a length of 1, _gradient 10 and
            // _wavevolum 1, the offset begins near 10, is 0 at a quarter of the time and -5 at
            // half.
            float offset = factor * MathDatas::Cos(static_cast<float>(phase / length * 360.0)) * _gradient;
            glm::vec3 at = from;
            switch (_eDrection) {
                case eMoveDirection::eMD_Left: at.x -= offset; break;
                case eMoveDirection::eMD_Right: at.x += offset; break;
                case eMoveDirection::eMD_Up: at.y += offset; break;
                case eMoveDirection::eMD_Down: at.y -= offset; break;
                default: break;  // a diagonal wave stands still
            }
            target->GetTransform().SetLocalPosition(at);
        }
        co_await engine::NextFrame{};
    }
    if (!target) co_return;
    // Puts the target back exactly, whatever offset the last step left, so repeated waves do not
    // drift.
    target->GetTransform().SetLocalPosition(from);
    Call(onFinish);
}

engine::Routine DirectionUtil::PlayNormalMoveDrection(Target target, eMoveDirection _eDrection, glm::vec3 endPos,
                                                      float startPos, float delayTime, float playtime,
                                                      float /*duration*/, bool _overturn, Callback onStart,
                                                      Callback onFinish) {
    engine::Seconds delay(delayTime);
    co_await delay;
    if (!target) co_return;
    Call(onStart);
    // An axis of -1 marks a direction that is neither horizontal nor vertical; the loop tests it
    // before using it as an index.
    int axis = -1;
    float side = 0;
    // startPos is a distance from endPos, not a position. For eMD_Left with endPos.x 100 and
    // startPos 300 the side is x = -200, and the target travels from there to 100.
    switch (_eDrection) {
        case eMoveDirection::eMD_Left: axis = 0, side = endPos.x - startPos; break;
        case eMoveDirection::eMD_Right: axis = 0, side = endPos.x + startPos; break;
        case eMoveDirection::eMD_Up: axis = 1, side = endPos.y + startPos; break;
        case eMoveDirection::eMD_Down: axis = 1, side = endPos.y - startPos; break;
        default: break;
    }
    double start = Now();
    while (Now() - start < playtime) {
        if (!target) co_return;
        glm::vec3 at{0.0f};  // a direction off the axes has no path
        if (axis >= 0) {
            // With _overturn the same path is run backwards, from endPos out to the side.
            float from = _overturn ? endPos[axis] : side;
            float to = _overturn ? side : endPos[axis];
            // The other two coordinates come from endPos, so the target lines up with its goal
            // from the first step.
            at = endPos;
            at[axis] = from + (to - from) * Ease(Now() - start, playtime);
        }
        target->GetTransform().SetLocalPosition(at);
        co_await engine::NextFrame{};
    }
    if (!target) co_return;
    // Set in both directions: an overturned move also finishes at endPos, after having travelled
    // away from it.
    target->GetTransform().SetLocalPosition(endPos);
    Call(onFinish);
}

engine::Routine DirectionUtil::PlayDiagonalMoveDrection(Target target, eMoveDirection _eDrection, glm::vec3 endPos,
                                                        glm::vec3 startPos, float delayTime, float playtime,
                                                        float /*duration*/, bool _overturn, Callback onStart,
                                                        Callback onFinish) {
    engine::Seconds delay(delayTime);
    co_await delay;
    if (!target) co_return;
    Call(onStart);
    std::optional<glm::vec2> corner = Corner(_eDrection);
    // Here too startPos is an offset. With endPos (0, 0, 0) and startPos (300, 200, 0), the left
    // and up corner puts the side at (-300, 200, 0).
    glm::vec3 side = endPos;
    if (corner) side += glm::vec3(corner->x * startPos.x, corner->y * startPos.y, 0.0f);
    double start = Now();
    while (Now() - start < playtime) {
        if (!target) co_return;
        glm::vec3 at{0.0f};  // a straight direction has no corner to come from
        if (corner) {
            glm::vec3 from = _overturn ? endPos : side;
            glm::vec3 to = _overturn ? side : endPos;
            float ease = Ease(Now() - start, playtime);
            // Only x and y are eased. While moving, z is the sum of both z values, and the final
            // step sets it to endPos.z.
            at = {from.x + (to.x - from.x) * ease, from.y + (to.y - from.y) * ease, endPos.z + startPos.z};
        }
        target->GetTransform().SetLocalPosition(at);
        co_await engine::NextFrame{};
    }
    if (!target) co_return;
    target->GetTransform().SetLocalPosition(endPos);
    Call(onFinish);
}

engine::Routine DirectionUtil::PlaySimpleScale(Target target, float _PlayTime, float _delayTime, glm::vec3 _GoalSize,
                                               Callback onFinish) {
    if (!target) co_return;
    engine::Seconds delay(_delayTime);
    co_await delay;
    if (!target) co_return;
    // Read after the delay, so the motion begins from whatever scale the target has by then.
    glm::vec3 from = target->GetTransform().LocalScale();
    double start = Now();
    while (Now() - start < _PlayTime) {
        if (!target) co_return;
        // All three axes ease together: from 1 to a goal of 2, the scale is about 1.71 at half the
        // time.
        target->GetTransform().SetLocalScale(from + (_GoalSize - from) * Ease(Now() - start, _PlayTime));
        co_await engine::NextFrame{};
    }
    if (!target) co_return;
    target->GetTransform().SetLocalScale(_GoalSize);
    Call(onFinish);
}

engine::Routine DirectionUtil::PlayScale(Target target, eScale _eScale, float _PlayTime, float _delayTime,
                                         float _MinSize, float _MaxSize, bool _overturn, Callback onFinish) {
    if (!target) co_return;
    engine::Seconds delay(_delayTime);
    co_await delay;
    if (!target) co_return;
    // The scale found after the delay is kept for two uses: it supplies the axes that _eScale does
    // not name, and it is what the target returns to at the end.
    glm::vec3 from = target->GetTransform().LocalScale();
    target->GetTransform().SetLocalScale(ScaleAxis(from, _eScale, _overturn ? _MaxSize : _MinSize));
    double start = Now();
    while (Now() - start < _PlayTime) {
        if (!target) co_return;
        double elapsed = Now() - start;
        // The eased part is added to the other size, so _MaxSize is not an upper limit. With
        // _MinSize 0.5 and _MaxSize 1, the plain run goes from 0.5 towards 1.5.
        float value = _overturn ? CosEase(elapsed, _PlayTime) * _MinSize + _MaxSize
                                : Ease(elapsed, _PlayTime) * _MaxSize + _MinSize;
        target->GetTransform().SetLocalScale(ScaleAxis(from, _eScale, value));
        co_await engine::NextFrame{};
    }
    if (!target) co_return;
    // The scaling is a passing effect: the original scale comes back before onFinish, so a caller
    // that wants a lasting size has to set it there or use PlaySimpleScale.
    target->GetTransform().SetLocalScale(from);
    Call(onFinish);
}

engine::Routine DirectionUtil::PlayScaletest(Target target, eScale _eScale, float _PlayTime, float _delayTime,
                                             float _MinSize, float _MaxSize, bool _overturn, Callback onFinish) {
    engine::Seconds delay(_delayTime);
    co_await delay;
    if (!target) co_return;
    glm::vec3 from = target->GetTransform().LocalScale();
    // Each of the two phases lasts _PlayTime, so the whole motion takes twice that after the
    // delay.
    for (int phase = 0; phase < 2; ++phase) {
        // Up and back down, or the other way round with _overturn.
        bool rising = (phase == 0) != _overturn;
        double start = Now();
        while (Now() - start < _PlayTime) {
            if (!target) co_return;
            double elapsed = Now() - start;
            float value = rising ? Ease(elapsed, _PlayTime) : CosEase(elapsed, _PlayTime);
            // With _MinSize 0.5 and _MaxSize 1 the size goes from 0.5 to 1.5 and back. Overturned,
            // it goes from 0.5 down to 0 and back, and _MaxSize plays no part.
            float size = _overturn ? value * _MinSize : value * _MaxSize + _MinSize;
            target->GetTransform().SetLocalScale(ScaleAxis(from, _eScale, size));
            co_await engine::NextFrame{};
        }
    }
    if (!target) co_return;
    target->GetTransform().SetLocalScale(from);
    Call(onFinish);
}

engine::Routine DirectionUtil::PlaySizeDelta(ImageTarget target, eSizeDelta _eSizeDelta, float _playTime, float _Size,
                                             float _MaxSize, Callback onFinish) {
    if (!target) co_return;
    engine::UIRect* rect = target->Owner().GetComponent<engine::UIRect>();
    if (!rect) co_return;
    // The rectangle is a component of its own and can go separately from the image, so it is
    // tested beside the target after each frame.
    engine::Ref<engine::UIRect> rectRef(rect);
    // The size at the start is both the measure for the growth below and the size restored at the
    // end.
    glm::vec2 size0 = rect->Size();
    float grown = 0;
    double start = Now();
    while (Now() - start < _playTime) {
        if (!target || !rectRef) co_return;
        if (_eSizeDelta != eSizeDelta::eSizeDelta_Max) {
            int axis = _eSizeDelta == eSizeDelta::eSizeDelta_X ? 0 : 1;
            float length = size0[axis];
            // _Size is a step per frame, not per second, so the speed follows the frame rate. The
            // cap stops the growth at the starting length.
            if (grown < length) grown = std::min(grown + _Size, length);
            glm::vec2 size = size0;
            // The grown share of the starting length is applied to _MaxSize. With a length of 200,
            // _Size 50 and _MaxSize 300, the first frame gives 75 and the fourth 300. A length of
            // 0 gives 0 instead of a division by zero.
            size[axis] = length > 0 ? _MaxSize * (grown / length * 100.0f) / 100.0f : 0.0f;
            rectRef->SetSizeDelta(size);
        }
        co_await engine::NextFrame{};
    }
    if (!target || !rectRef) co_return;
    rectRef->SetSizeDelta(size0);
    Call(onFinish);
}

engine::Routine DirectionUtil::PlayFillAmount(ImageTarget target, float _playTime, float _fspeed, bool _overturn,
                                              Callback onFinish) {
    if (!target) co_return;
    // Any earlier fill is discarded: the run starts empty, or full with _overturn.
    target->fillAmount = _overturn ? 1.0f : 0.0f;
    double start = Now();
    while (Now() - start < _playTime) {
        if (!target) co_return;
        // _fspeed is added once a frame and the result is held between 0 and 1. At 0.1 the image
        // is full after about ten frames, however long _playTime is.
        target->fillAmount =
            _overturn ? std::max(0.0f, target->fillAmount - _fspeed) : std::min(1.0f, target->fillAmount + _fspeed);
        co_await engine::NextFrame{};
    }
    if (!target) co_return;
    // If the steps were too small to arrive within _playTime, the fill jumps to its end here.
    target->fillAmount = _overturn ? 0.0f : 1.0f;
    Call(onFinish);
}

engine::Routine DirectionUtil::PlayFillAmountGauge(ImageTarget target, float _playTime, float _fgauge, float startgauge,
                                                   float _firstPlayTime, Callback onFinish) {
    if (!target) co_return;
    // A startgauge of exactly 1 serves as a switch for the extra first run; other values have no
    // effect. A gauge that is already full skips that run.
    if (startgauge == 1.0f && target->fillAmount != 1.0f) {
        // The gauge first fills up (a level gained), then runs to its new amount.
        float from = target->fillAmount;
        double start = Now();
        while (Now() - start < _firstPlayTime) {
            if (!target) co_return;
            target->fillAmount = from + (1.0f - from) * Ease(Now() - start, _firstPlayTime);
            co_await engine::NextFrame{};
        }
        if (!target) co_return;
        target->fillAmount = 1.0f;
    }
    // Read again, because the first run may have changed it. From 0.8 with a goal of 0.3, the
    // gauge climbs to 1 in _firstPlayTime and then falls to 0.3 in _playTime.
    float from = target->fillAmount;
    double start = Now();
    while (Now() - start < _playTime) {
        if (!target) co_return;
        target->fillAmount = from + (_fgauge - from) * Ease(Now() - start, _playTime);
        co_await engine::NextFrame{};
    }
    if (!target) co_return;
    target->fillAmount = _fgauge;
    Call(onFinish);
}

engine::Routine DirectionUtil::PlayRotation(Target _target, float _playTime, glm::vec3 _goalAngle, Callback onFinish) {
    if (!_target) co_return;
    glm::vec3 from = _target->GetTransform().EulerAngles();
    // A plain difference on each axis, with no search for the shorter way round: going from 350 to
    // 10 degrees turns back through 340.
    glm::vec3 gap = _goalAngle - from;
    double start = Now();
    while (Now() - start < _playTime) {
        if (!_target) co_return;
        _target->GetTransform().SetLocalEulerAngles(from + gap * Ease(Now() - start, _playTime));
        co_await engine::NextFrame{};
    }
    if (!_target) co_return;
    // The turn is a gesture: it ends where it began.
    _target->GetTransform().SetLocalEulerAngles(from);
    Call(onFinish);
}

engine::Routine DirectionUtil::PlayImageSwitch(ImageTarget target, engine::Sprite sprite1, engine::Sprite sprite2,
                                               float _cycleTime, bool _loop, Callback onFinish) {
    if (!target) co_return;
    // The first sprite shows at once, so the first wait already counts as its share of the cycle.
    target->SetSprite(sprite1);
    bool first = true;
    for (;;) {
        if (_cycleTime > 0) {
            engine::Seconds cycle(_cycleTime);
            co_await cycle;
        } else {
            co_await engine::NextFrame{};  // a cycle of no length still swaps once a frame, never in a spin
        }
        // Tested after either kind of wait. For a looping swap this is the only way out from
        // inside the routine.
        if (!target) co_return;
        target->SetSprite(first ? sprite2 : sprite1);
        first = !first;
        // Without _loop there is a single change, from sprite1 to sprite2, and then onFinish. With
        // _loop the code after the loop is never reached, so onFinish does not run.
        if (!_loop) break;
    }
    Call(onFinish);
}

// ---- one-shot operations ----

void DirectionUtil::RemoveSwitchControl(ImageTarget target) {
    // Needed above all for a looping swap, which does not end by itself while its target lives.
    // The image keeps the sprite it last showed.
    if (target) m_imageSwitchTable.Remove(*target);
}

void DirectionUtil::ColorAlphaReset(Target target, bool bInit, float fValue) {
    if (!target) return;
    // fValue counts only when bInit is false. A running fade is not stopped here and writes its
    // own alpha again at its next step.
    for (const auto& graphic : Graphics(*target)) SetAlpha(graphic, bInit ? 1.0f : fValue);
}

void DirectionUtil::ScaleReset(Target target, bool bInit) {
    // Sets all three axes to 1 or 0 and leaves a recorded scale motion running, which can
    // overwrite the value.
    if (target) target->GetTransform().SetLocalScale(glm::vec3(bInit ? 1.0f : 0.0f));
}

// Takes the channels on a scale of 0 to 255: (255, 128, 0) becomes about (1, 0.5, 0). Alpha is set
// to 1, so a faded graphic turns opaque again.
void DirectionUtil::SetColor(Target target, float fRGB1, float fRGB2, float fRGB3) {
    if (!target) return;
    for (const auto& graphic : Graphics(*target))
        if (engine::AnimatedLook* look = Look(graphic))
            look->SetAnimatedColour({fRGB1 / 255.0f, fRGB2 / 255.0f, fRGB3 / 255.0f, 1.0f});
}

// Scales x only and shifts the object to suit a pivot on the left or right edge. The position is
// worked out from oriTestValue and not from the current one, so repeated calls do not add up.
void DirectionUtil::PivotScale(Target target, glm::vec3 oriTestValue, float fScale) {
    if (!target) return;
    engine::Transform& transform = target->GetTransform();
    glm::vec3 scale = transform.LocalScale();
    scale.x = fScale;
    transform.SetLocalScale(scale);
    engine::UIRect* rect = target->GetComponent<engine::UIRect>();
    if (!rect) return;
    // Half of the width gained: a width of 200 at a scale of 1.5 gives 50. A pivot of 0 moves the
    // object left by that much and a pivot of 1 moves it right; with any other pivot the position
    // stays as it is.
    float shift = rect->Size().x * 0.5f * (fScale - 1.0f);
    if (rect->Pivot().x == 0.0f)
        transform.SetLocalPosition({oriTestValue.x - shift, oriTestValue.y, oriTestValue.z});
    else if (rect->Pivot().x == 1.0f)
        transform.SetLocalPosition({oriTestValue.x + shift, oriTestValue.y, oriTestValue.z});
}

// Only entries whose target is gone are dropped. A finished motion on a living target keeps its
// entry until Remove takes it out, which is why Record normally clears the old one first.
void DirectionUtil::LateUpdate() {
    m_colorTable.Clean();
    m_positionTable.Clean();
    m_scaleTable.Clean();
    m_rotationTable.Clean();
    m_sizeTable.Clean();
    m_fillTable.Clean();
    m_imageSwitchTable.Clean();
}

}  // namespace Varnholt
