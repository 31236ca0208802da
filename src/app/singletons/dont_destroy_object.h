#pragma once
// Marks its object to survive scene changes when it wakes; templates add it to objects that stay.

#include <boost/describe.hpp>

#include "engine/core/component.h"

namespace Varnholt {

class DontDestroyObject : public engine::Component {
public:
    void Awake() override;
    BOOST_DESCRIBE_CLASS(DontDestroyObject, (), (), (), ())
};

}  // namespace Varnholt
