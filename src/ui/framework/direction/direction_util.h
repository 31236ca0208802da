#pragma once
// Short UI motions ("directions") on objects and images: fades, moves, slides, scale pulses, growing
// sizes, fill runs, a turn and a two-sprite blink, each a routine on this service's object that eases
// with the table sine and reports its start and end. One table of running motions a kind lets a new
// motion on a target replace the old one.
//
//   DirectionUtil::Instance()->PlayColorDirection(panel, 0.3f, true, 0, {}, true);  // fade in
//   DirectionUtil::Instance()->PlayFillAmountGaugeControl(bar, 0.4f, 0.3f, 1, 0.2f, done, true);

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <functional>

#include <glm/vec3.hpp>

#include "app/singletons/mono_singleton.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "ui/framework/direction/direction_table.h"

namespace Varnholt {

enum class eMoveDirection : std::uint8_t {
    eMD_Left,
    eMD_Right,
    eMD_Up,
    eMD_Down,
    eMD_LeftUp,
    eMD_LeftDown,
    eMD_RightUP,
    eMD_RightDown,
    eMD_Max
};
BOOST_DESCRIBE_ENUM(eMoveDirection, eMD_Left, eMD_Right, eMD_Up, eMD_Down, eMD_LeftUp, eMD_LeftDown, eMD_RightUP,
                    eMD_RightDown, eMD_Max)

enum class eScale : std::uint8_t { eScale_X, eScale_Y, eScale_Z, eScale_XY, eScale_Max };
BOOST_DESCRIBE_ENUM(eScale, eScale_X, eScale_Y, eScale_Z, eScale_XY, eScale_Max)

enum class eSizeDelta : std::uint8_t { eSizeDelta_X, eSizeDelta_Y, eSizeDelta_Max };
BOOST_DESCRIBE_ENUM(eSizeDelta, eSizeDelta_X, eSizeDelta_Y, eSizeDelta_Max)

class DirectionUtil : public MonoSingleton<DirectionUtil> {
public:
    using Callback = std::function<void()>;
    using Target = engine::Ref<engine::GameObject>;
    using ImageTarget = engine::Ref<engine::Image>;

    // Start operations: a missing target does nothing; `removePrevDir` stops the target's motion of the
    // same kind first. Without it, a target that still has an entry of that kind throws
    // std::invalid_argument after the new motion has started.
    void PlayColorDirection(Target target, float duration, bool isvisible, float delayTime, Callback onFinish,
                            bool removePrevDir);
    void PlayPointMoveDirection(Target target, glm::vec3 endPos, float _startTime, float _endTime, Callback onStart,
                                Callback onFinish, bool removePrevDir);
    void PlayWaveMoveDirection(Target target, eMoveDirection _eDrection, float _startTime, float _endTime,
                               float _gradient, bool _overturn, float _wavevolum, Callback onStart, Callback onFinish,
                               bool removePrevDir);
    void PlayNormalMoveDrection(Target target, eMoveDirection _eDrection, glm::vec3 endPos, float startPos,
                                float delayTime, float playtime, float duration, bool _overturn, Callback onStart,
                                Callback onFinish, bool removePrevDir);
    void PlayDiagonalMoveDrection(Target target, eMoveDirection _eDrection, glm::vec3 endPos, glm::vec3 startPos,
                                  float delayTime, float playtime, float duration, bool _overturn, Callback onStart,
                                  Callback onFinish, bool removePrevDir);
    void PlaySimpleScaleControl(Target target, float _PlayTime, float _delayTime, glm::vec3 _GoalSize,
                                Callback onFinish, bool removePrevDir);
    void PlayScaleControl(Target target, eScale _eScale, float _PlayTime, float _delayTime, float _MinSize,
                          float _MaxSize, bool _overturn, Callback onFinish, bool removePrevDir);
    void PlayScaleControlTest(Target target, eScale _eScale, float _PlayTime, float _delayTime, float _MinSize,
                              float _MaxSize, bool _overturn, Callback onFinish, bool removePrevDir);
    void PlaySizeDeltaControl(ImageTarget target, eSizeDelta _eSizeDelta, float _playTime, float _Size, float _MaxSize,
                              Callback onFinish, bool removePrevDir);
    void PlayFillAmountControl(ImageTarget target, float _playTime, float _fspeed, bool _overturn, Callback onFinish,
                               bool removePrevDir);
    void PlayFillAmountGaugeControl(ImageTarget target, float _playTime, float _fgauge, float startgauge,
                                    float _firstPlayTime, Callback onFinish, bool removePrevDir);
    void PlayRotationControl(Target _target, float _playTime, glm::vec3 _goalAngle, Callback onFinish,
                             bool removePrevDir);
    void PlayImageSwitchControl(ImageTarget target, engine::Sprite sprite1, engine::Sprite sprite2, float _cycleTime,
                                bool _loop, Callback onFinish, bool removePrevDir);

    // The routines behind them; they only build the motion (the start operations start and record it).
    engine::Routine PlayColor(Target target, float duration, bool isvisible, float delayTime, Callback onFinish);
    engine::Routine PlayPointMoveDirection(Target target, glm::vec3 endPos, float _startTime, float _endTime,
                                           Callback onStart, Callback onFinish);
    engine::Routine PlayWaveMoveDirection(Target target, eMoveDirection _eDrection, float _startTime, float _endTime,
                                          float _gradient, bool _overturn, float _wavevolum, Callback onStart,
                                          Callback onFinish);
    engine::Routine PlayNormalMoveDrection(Target target, eMoveDirection _eDrection, glm::vec3 endPos, float startPos,
                                           float delayTime, float playtime, float duration, bool _overturn,
                                           Callback onStart, Callback onFinish);
    engine::Routine PlayDiagonalMoveDrection(Target target, eMoveDirection _eDrection, glm::vec3 endPos,
                                             glm::vec3 startPos, float delayTime, float playtime, float duration,
                                             bool _overturn, Callback onStart, Callback onFinish);
    engine::Routine PlaySimpleScale(Target target, float _PlayTime, float _delayTime, glm::vec3 _GoalSize,
                                    Callback onFinish);
    engine::Routine PlayScale(Target target, eScale _eScale, float _PlayTime, float _delayTime, float _MinSize,
                              float _MaxSize, bool _overturn, Callback onFinish);
    engine::Routine PlayScaletest(Target target, eScale _eScale, float _PlayTime, float _delayTime, float _MinSize,
                                  float _MaxSize, bool _overturn, Callback onFinish);
    engine::Routine PlaySizeDelta(ImageTarget target, eSizeDelta _eSizeDelta, float _playTime, float _Size,
                                  float _MaxSize, Callback onFinish);
    engine::Routine PlayFillAmount(ImageTarget target, float _playTime, float _fspeed, bool _overturn,
                                   Callback onFinish);
    engine::Routine PlayFillAmountGauge(ImageTarget target, float _playTime, float _fgauge, float startgauge,
                                        float _firstPlayTime, Callback onFinish);
    engine::Routine PlayRotation(Target _target, float _playTime, glm::vec3 _goalAngle, Callback onFinish);
    engine::Routine PlayImageSwitch(ImageTarget target, engine::Sprite sprite1, engine::Sprite sprite2,
                                    float _cycleTime, bool _loop, Callback onFinish);

    /// Stops and forgets the image's blink.
    void RemoveSwitchControl(ImageTarget target);
    /// Every graphic of the target and below: alpha 1 with `bInit`, else `fValue`; colours stay.
    void ColorAlphaReset(Target target, bool bInit, float fValue);
    /// Local scale 1 with `bInit`, else 0.
    void ScaleReset(Target target, bool bInit);
    /// Every graphic of the target and below takes the colour (0..255 a channel), opaque.
    void SetColor(Target target, float fRGB1, float fRGB2, float fRGB3);
    /// Stretches along x from the side its pivot names, keeping that side in place.
    void PivotScale(Target target, glm::vec3 oriTestValue, float fScale);

    /// Motions of a kind with an entry, running or finished (for checks).
    std::size_t ColorCount() const { return m_colorTable.Count(); }
    std::size_t PositionCount() const { return m_positionTable.Count(); }
    std::size_t ImageSwitchCount() const { return m_imageSwitchTable.Count(); }

    void LateUpdate() override;

private:
    template <class T>
    void Record(DirectionTable<T>& table, T& target, engine::Routine routine, bool removePrevDir);
    double Now() const { return App().GetTime().time; }

    DirectionTable<engine::GameObject> m_colorTable;
    DirectionTable<engine::GameObject> m_positionTable;
    DirectionTable<engine::GameObject> m_scaleTable;
    DirectionTable<engine::GameObject> m_rotationTable;
    DirectionTable<engine::Image> m_sizeTable;
    DirectionTable<engine::Image> m_fillTable;
    DirectionTable<engine::Image> m_imageSwitchTable;
};

}  // namespace Varnholt
