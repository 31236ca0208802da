#pragma once
// One sprite part of a battle figure (body, sword, hand, an effect slot): which slot it fills and the
// renderer that draws it. A figure has at most one part a slot.

#include <boost/describe/class.hpp>

#include "data/animation/animation_records.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace Varnholt {

class SpriteAniPart : public engine::Component {
public:
    AnimationPart PartID = AnimationPart::Body;
    engine::Ref<engine::SpriteRenderer> Renderer;

    BOOST_DESCRIBE_CLASS(SpriteAniPart, (), (PartID, Renderer), (), ())
};

}  // namespace Varnholt
