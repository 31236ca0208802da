#pragma once
// Marks its object to survive scene changes when it wakes; templates add it to objects that stay.

#include <boost/describe.hpp>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace Varnholt {

class DontDestroyObject : public engine::Component {
public:
    /// Makes the object outlive scene changes. Only a root can: one inside a scene is first taken out
    /// of it, where it stands, to be a root of its own, as a scene's unload destroys all below it.
    static void Keep(engine::GameObject& object);

    void Awake() override;
    BOOST_DESCRIBE_CLASS(DontDestroyObject, (), (), (), ())
};

}  // namespace Varnholt
