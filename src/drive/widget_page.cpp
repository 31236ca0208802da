// The widget page and its registration as the scenario driver's `widgets` scene.

#include "drive/widget_page.h"

#include <fmt/format.h>

#include <cmath>

#include "base/log.h"
#include "drive/scene_registry.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/render/window.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "live/red_dot/red_dot_manager.h"
#include "ui/framework/widgets/ui_red_dot_element.h"

namespace Varnholt::Drive {
namespace {

// Builds a screen of UI controls from a template and makes its controls answer by changing labels.
// The registered scene function creates the asset store and hands it to Build, which loads the
// theme, instantiates the page and calls Wire. Wire looks the parts up by path and subscribes the
// handlers, which write through Say. Say does nothing once the page object is gone. The tap count,
// the back count and the current tab's name live in the component, while switch states are read
// from the toggles when needed.
constexpr std::string_view kThemePackage = "ContentResources/GlobalContent";
constexpr std::string_view kPagePackage = "Test/WidgetPage";
// Where the page's windows keep their content.
constexpr std::string_view kButtons = "Sheet/Buttons/Frame/Content/";
constexpr std::string_view kControls = "Sheet/Controls/Frame/Content/";
constexpr std::string_view kTabBody = "Sheet/Controls/Frame/Content/Tabs/Body/";

// Window and name are joined with no separator, so a window must end in '/' or be empty: kButtons
// and "Buy" give "Sheet/Buttons/Frame/Content/Buy". A missing object and an object without the
// component both log the error and return null, so callers must test the result; a part that fails
// costs only its own wiring.
template <class T>
T* Part(engine::GameObject& page, std::string_view window, std::string_view name) {
    std::string path = fmt::format("{}{}", window, name);
    engine::GameObject* object = page.Find(path);
    T* part = object ? object->GetComponent<T>() : nullptr;
    if (!part) base::Error("the widget page has no {} with the part it needs", path);
    return part;
}

void BuildWidgets(SceneContext& context) {
    SDL_Renderer* renderer = context.host.GetWindow() ? context.host.GetWindow()->Renderer() : nullptr;
    // ContentBesideProgram drops the last part of its argument, so a file name is appended here: a
    // program folder of `/a/bin` leads to `/a/content`.
    auto assets = std::make_unique<engine::AssetStore>(
        engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-drive"), renderer);
    WidgetPage::Build(context.host.App(), std::move(assets));
}

const SceneRegistration kWidgets{"widgets", &BuildWidgets};

}  // namespace

// Defined here because the header only forward-declares AssetStore, and the unique_ptr member
// needs the full type to delete it.
WidgetPage::~WidgetPage() = default;

bool WidgetPage::Build(engine::Application& app, std::unique_ptr<engine::AssetStore> assets) {
    engine::GameObject& root = app.CreateObject("UI");
    root.AddComponent<engine::Canvas>();
    auto& page = root.AddComponent<WidgetPage>();
    // The store moves into the page before the loader is made, because the loader is given the
    // page's store; from here on the local `assets` is null.
    page.m_assets = std::move(assets);

    engine::TemplateLoader loader(app, *page.m_assets);
    if (!loader.AddSharedPackage(kThemePackage) || !loader.LoadTheme(kThemePackage, "Theme")) return false;
    engine::GameObject* built = loader.Instantiate(kPagePackage, "WidgetPage", &root);
    if (!built) return false;
    page.Wire(*built);
    return true;
}

void WidgetPage::Wire(engine::GameObject& page) {
    m_page = engine::Ref<engine::GameObject>(&page);
    // Disabled is a state the game sets, so the page sets it too.
    for (std::string_view name : {"GoldDisabled", "BlueDisabled", "RedDisabled"})
        if (auto* button = Part<engine::Button>(page, kButtons, name)) button->SetInteractable(false);
    for (std::string_view name : {"GoldNormal", "BlueNormal", "RedNormal", "Buy"})
        if (auto* button = Part<engine::Button>(page, kButtons, name)) button->onClick.Add(this, &WidgetPage::OnTap);
    // The buy button's badge is a working one: the page raises its kind, and a tap on the button clears it.
    if (auto* buy = Part<engine::Button>(page, kButtons, "Buy"))
        if (engine::GameObject* dot = buy->Owner().Find("Badge")) {
            RedDotManager::Instance()->ShowRedDot(ContentDetailList::StorePackage);
            // The hold lasts to the end of this block, so it covers both adding the badge
            // component and filling in its three fields.
            engine::Application::AwakeHold hold(Owner().App());
            auto& badge = buy->Owner().AddComponent<UIRedDotElement>();
            badge.m_myRecvRedDotType = {ContentDetailList::StorePackage};
            badge.m_myRedDotKind = ContentDetailList::StorePackage;
            badge.m_myRedDotImage = dot->GetComponent<engine::Image>();
        }

    // The tabs are exclusive through their group.
    if (auto* group = Part<engine::ToggleGroup>(page, kControls, "Tabs")) {
        for (std::string_view name : {"Tab1", "Tab2", "Tab3"})
            if (auto* tab = Part<engine::Toggle>(group->Owner(), "Tabs/", name)) tab->SetGroup(group);
        // Subscribed after the tabs have joined, so nothing the group raises while they join
        // reaches OnTab; until a tab change arrives, m_tab keeps its initial "Heroes".
        group->onActiveChanged.Add(this, &WidgetPage::OnTab);
    }
    for (std::string_view name : {"Sound", "Music", "Auto", "Skip"})
        if (auto* toggle = Part<engine::Toggle>(page, kTabBody, name))
            toggle->onValueChanged.Add(this, &WidgetPage::OnToggle);
    if (auto* slider = Part<engine::Slider>(page, kControls, "Volume"))
        slider->onValueChanged.Add(this, &WidgetPage::OnSlider);
    if (auto* field = Part<engine::InputField>(page, kControls, "Name"))
        field->onValueChanged.Add(this, &WidgetPage::OnName);
    if (auto* dropdown = Part<engine::Dropdown>(page, kControls, "Quality"))
        dropdown->onValueChanged.Add(this, &WidgetPage::OnQuality);
    if (engine::UISystem* ui = engine::UISystem::Of(Owner().App())) ui->BackKey().Add(this, &WidgetPage::OnBack);
}

void WidgetPage::Say(std::string_view window, std::string_view name, const std::string& text) {
    if (engine::GameObject* page = m_page.GetIfAlive())
        if (auto* label = Part<engine::Label>(*page, window, name)) label->SetText(text);
}

// A missing toggle, or a page that is gone, reads as off.
bool WidgetPage::IsOn(std::string_view name) const {
    engine::GameObject* page = m_page.GetIfAlive();
    auto* toggle = page ? Part<engine::Toggle>(*page, kTabBody, name) : nullptr;
    return toggle && toggle->IsOn();
}

void WidgetPage::ShowState() {
    Say(kTabBody, "State",
        fmt::format("{} · sound {} · music {}", m_tab, IsOn("Sound") ? "on" : "off", IsOn("Music") ? "on" : "off"));
}

void WidgetPage::OnTap() { Say(kButtons, "Taps", fmt::format("Taps: {}", ++m_taps)); }

// The new value is ignored because four switches share this handler; ShowState reads Sound and
// Music afresh, so Auto and Skip only rewrite the same text.
void WidgetPage::OnToggle(bool) { ShowState(); }

// The label is looked up below the tab itself, hence the empty window. With no tab the last name
// stays; with no label the state is still redrawn.
void WidgetPage::OnTab(engine::Toggle* tab) {
    if (!tab) return;
    if (auto* label = Part<engine::Label>(tab->Owner(), "", "Label")) m_tab = label->Text();
    ShowState();
}

// Rounds to the nearest percent instead of truncating: 0.456 becomes 46, where a plain cast would
// give 45.
void WidgetPage::OnSlider(float value) {
    Say(kControls, "VolumeValue", fmt::format("Volume {}%", static_cast<int>(std::lround(value * 100))));
}

void WidgetPage::OnName(const std::string& text) { Say(kControls, "NameEcho", "Name: " + text); }

void WidgetPage::OnQuality(int index) {
    engine::GameObject* page = m_page.GetIfAlive();
    auto* dropdown = page ? Part<engine::Dropdown>(*page, kControls, "Quality") : nullptr;
    // The negative test must come before the cast, which would turn -1 into a huge number; with
    // three options, only 0 to 2 pass.
    if (!dropdown || index < 0 || static_cast<std::size_t>(index) >= dropdown->options.size()) return;
    Say(kControls, "QualityValue", "Quality: " + dropdown->options[static_cast<std::size_t>(index)]);
}

void WidgetPage::OnBack() { Say("Sheet/", "BackCount", fmt::format("Back: {}", ++m_backs)); }

}  // namespace Varnholt::Drive
