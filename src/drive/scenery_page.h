#pragma once
// The scenery page: each farm map behind the battle camera, with a focus that runs several screen widths
// to the right, then back past the start to the left, and again, so that played tests can shoot the
// layers at known places (`scene scenery`) and anyone can watch them wrap.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {
class Label;
}  // namespace engine

namespace Varnholt {
class BGManager;
class InGameCameraController;
}  // namespace Varnholt

namespace Varnholt::Drive {

class SceneryPage : public engine::Component {
public:
    /// Builds the page over the application's packages; false (with the reason logged) when the camera
    /// or the first map is missing.
    static bool Build(engine::Application& app);

    /// Where the focus stands `t` seconds after a map was shown: right at 3.2 units a second for 8 s,
    /// left for 16 s, right again for 8 s, and so on.
    static float FocusX(double t);

    void Update() override;

private:
    bool ShowMap(std::size_t index);
    void OnNextMap();

    std::vector<std::pair<std::string, std::string>> m_maps;  // package, template
    std::size_t m_shown = 0;
    double m_shownAt = 0;
    engine::Ref<engine::GameObject> m_map;
    engine::Ref<engine::GameObject> m_focus;
    engine::Ref<InGameCameraController> m_camera;
    engine::Ref<engine::Label> m_title;
};

}  // namespace Varnholt::Drive
