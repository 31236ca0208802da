#pragma once
// The widget page: every widget and shared piece of the UI theme on one screen, for the played tests
// (`scene widgets`). It answers taps, switches, the slider, typing, the drop-down and the back key with labels.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AssetStore;
class Dropdown;
class GameObject;
class Label;
class Toggle;
}  // namespace engine

namespace Varnholt::Drive {

class WidgetPage : public engine::Component {
public:
    ~WidgetPage() override;

    /// Builds the page under a new canvas; false (with the issues logged) when its template can't be built.
    static bool Build(engine::Application& app, std::unique_ptr<engine::AssetStore> assets);

private:
    void Wire(engine::GameObject& page);
    void Say(std::string_view window, std::string_view name, const std::string& text);
    bool IsOn(std::string_view name) const;
    void ShowState();

    void OnTap();
    void OnToggle(bool on);
    void OnTab(engine::Toggle* tab);
    void OnSlider(float value);
    void OnName(const std::string& text);
    void OnQuality(int index);
    void OnBack();

    std::unique_ptr<engine::AssetStore> m_assets;
    engine::Ref<engine::GameObject> m_page;
    int m_taps = 0;
    int m_backs = 0;
    std::string m_tab = "Heroes";
};

}  // namespace Varnholt::Drive
