#pragma once
// The icon page: every picture of the chart atlases in a grid at 60 pixels, each under its name, a page
// at a time, for the played tests (`scene icons`) and for looking them over.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Varnholt::Drive {

class IconPage : public engine::Component {
public:
    /// Builds the page over the application's packages; false (with the reason logged) when an atlas is missing.
    static bool Build(engine::Application& app);

    /// One page of the book: a title and the named pictures on it.
    struct Sheet {
        std::string title;
        std::vector<std::pair<std::string, engine::Sprite>> icons;
    };

private:
    void Show(int index);
    void OnNext();
    void OnPrevious();

    std::vector<Sheet> m_sheets;
    int m_shown = 0;
    engine::Ref<engine::GameObject> m_grid;
    engine::Ref<engine::Label> m_title;
};

}  // namespace Varnholt::Drive
