#pragma once
// One parallax layer of a battle map. It moves by its own share of the focus's movement, and jumps a
// whole picture width toward the focus whenever it falls more than half a width behind, so that the
// picture and its two copies (one width to each side) always cover the view: the map never ends.

#include <boost/describe/class.hpp>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Varnholt {

/// Marks the picture that a layer repeats: the first active one on the layer or below it.
class BGLayerElement : public engine::Component {
    BOOST_DESCRIBE_CLASS(BGLayerElement, (), (), (), ())
};

class BGLayerGroup : public engine::Component {
public:
    /// Takes the element width and the rest position, and lays the picture's copies beside it. Called
    /// again, it places the copies it already made rather than making more.
    void Init();
    /// Moves the layer for a focus that moved `addPos` along x and now stands at `charpos`.
    void AddPosition(float addPos, const glm::vec3& charpos);
    /// Back to the position taken by Init.
    void ResetPos();

    float ElementXSize() const { return m_elementXSize; }
    const glm::vec3& OriginPos() const { return m_originPos; }

    float m_moveRatio = 1.0f;
    bool m_DontMoveLayer = false;
    bool m_UseCustomWidth = false;
    float m_CustomWidthRatio = 1.0f;

private:
    void PlaceLocalX(float x);

    float m_elementXSize = 0.0f;
    float m_elementXSizeHalf = 0.0f;
    glm::vec3 m_originPos{0.0f};
    engine::Ref<engine::GameObject> m_copies[2];

    BOOST_DESCRIBE_CLASS(BGLayerGroup, (), (m_moveRatio, m_DontMoveLayer, m_UseCustomWidth, m_CustomWidthRatio), (), ())
};

}  // namespace Varnholt
