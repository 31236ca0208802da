// The scenery page and its registration as the scenario driver's `scenery` scene.

#include "drive/scenery_page.h"

#include <fmt/format.h>

#include <cmath>

#include "app/assets/asset_bundle_manager.h"
#include "base/log.h"
#include "battle/scenery/bg_manager.h"
#include "battle/scenery/in_game_camera_controller.h"
#include "drive/scene_registry.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/render/window.h"
#include "engine/templates/object_template.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace Varnholt::Drive {
namespace {

constexpr std::string_view kThemePackage = "ContentResources/GlobalContent";
constexpr std::string_view kCameraPackage = "ContentResources/InGameContent";
constexpr float kSpeed = 3.2f;  // units a second: eight seconds are three screen widths
// Seconds in a quarter of the focus's round trip: at kSpeed one leg covers 25.6 units, and the
// whole round takes 32 seconds.
constexpr double kLeg = 8.0;

// The chapters' maps, as the stage chart names them, then the four dungeons' as their modes do.
const std::vector<std::pair<std::string, std::string>> kMaps = {
    {"MapResources/Map_Forest", "Map_Forest_Green_1"}, {"MapResources/Map_Coast", "Map_Coast_Sunny_1"},
    {"MapResources/Map_Desert", "Map_Desert_Dunes_1"}, {"MapResources/Map_Snow", "Map_Snow_Peak_1"},
    {"MapResources/Map_Castle", "Map_Castle_Night_1"}, {"MapResources/Map_Forest", "Map_Forest_Dark_1"},
    {"MapResources/Map_Coast", "Map_Coast_Cloudy_1"},  {"MapResources/Map_Dungeon", "Map_Dungeon_RedKnight"},
    {"MapResources/Map_Dungeon", "Map_Dungeon_Well"},
};

// Gives null when the package has no such template or the application has no template loader, so
// callers test one pointer for either failure.
engine::GameObject* Instantiate(std::string_view package, std::string_view name, engine::GameObject* parent) {
    std::optional<engine::ObjectTemplate> description =
        AssetBundleManager::GetAsset<engine::ObjectTemplate>(package, name);
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(engine::Application::Current());
    if (!description || !loader) return nullptr;
    return loader->Instantiate(*description, parent);
}

// The label sits on a child object of its own, so it can share a parent with an image or button.
// The reference lets the caller change the defaults afterwards, as the map button does with
// alignment and weight.
engine::Label& AddLabel(engine::GameObject& parent, std::string_view name, float size) {
    engine::GameObject& object = parent.CreateChild(name);
    object.AddComponent<engine::UIRect>().Fill(16, 6, 16, 6);
    auto& label = object.AddComponent<engine::Label>();
    label.SetLiteral(true);
    label.SetSize(size);
    label.SetColour(glm::vec4(1.0f));
    label.SetAlignment(engine::HAlign::Left, engine::VAlign::Middle);
    label.SetWrap(false);
    label.SetShrink(true, 8);
    return label;
}

void BuildScenery(SceneContext& context) {
    // A host without a window gives a null renderer, and the packages are installed with that.
    SDL_Renderer* renderer = context.host.GetWindow() ? context.host.GetWindow()->Renderer() : nullptr;
    engine::Application& app = context.host.App();
    // Must come before Build, which takes the theme, camera and map out of these packages.
    AssetBundleManager::Install(
        app, engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-drive"), renderer);
    SceneryPage::Build(app);
}

// Constructing this object is what registers the scene; no other code here refers to it.
const SceneRegistration kScenery{"scenery", &BuildScenery};

}  // namespace

// Computed from the time alone, so the same t gives the same place whatever the frame rate.
float SceneryPage::FocusX(double t) {
    // A triangle wave between +3 and -3 screen widths, starting at 0 and going right.
    const double period = 4 * kLeg;
    // The three branches meet at the turning points. Phase 4 gives x 4, or 12.8 units; phase 12
    // also gives 16 - 12 = 4, now on the way back; phase 20 gives -4, or -12.8 units; phase 28
    // gives 28 - 32 = -4, rising to 0 as the round closes at 32.
    const double phase = std::fmod(t, period);
    double x = phase < kLeg ? phase : phase < 3 * kLeg ? 2 * kLeg - phase : phase - 4 * kLeg;
    return static_cast<float>(x * kSpeed);
}

bool SceneryPage::Build(engine::Application& app) {
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(app);
    // The shared theme goes in first, since the button further down takes its sprite from that
    // package.
    if (!loader || !loader->AddSharedPackage(kThemePackage)) {
        base::Error("the scenery page: no theme package");
        return false;
    }
    engine::GameObject* cameraObject = Instantiate(kCameraPackage, "InGameCamera", nullptr);
    auto* camera = cameraObject ? cameraObject->GetComponent<InGameCameraController>() : nullptr;
    // Covers both a camera template that did not load and one without the controller. It is tested
    // before the focus and the UI are created, so a failure here leaves neither behind.
    if (!camera) {
        base::Error("the scenery page: no battle camera");
        return false;
    }
    // An object with no picture of its own: Update moves it, and both the camera and the shown map
    // are given it to follow.
    engine::GameObject& focus = app.CreateObject("Focus");
    focus.GetTransform().SetPosition({0.0f, -0.7f, 0.0f});
    camera->SetFlowTarget(engine::Ref<engine::GameObject>(focus));

    engine::GameObject& root = app.CreateObject("UI");
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::UIRect>().Fill();
    // The fields are filled from here because a component is created without arguments. m_maps and
    // m_focus must be set before ShowMap and Update run, as both use them unchecked.
    auto& page = root.AddComponent<SceneryPage>();
    page.m_maps = kMaps;
    page.m_focus = engine::Ref<engine::GameObject>(focus);
    page.m_camera = engine::Ref<InGameCameraController>(camera);

    engine::GameObject& strip = root.CreateChild("Strip");
    strip.AddComponent<engine::UIRect>().Place({0, 1}, {0, 1}, {16, -16}, {560, 48});
    auto& backing = strip.AddComponent<engine::Image>();
    backing.SetColour({0.05f, 0.1f, 0.25f, 0.75f});
    page.m_title = engine::Ref<engine::Label>(AddLabel(strip, "Title", 22));

    engine::GameObject& next = root.CreateChild("NextMap");
    next.AddComponent<engine::UIRect>().Place({1, 1}, {1, 1}, {-16, -16}, {176, 48});
    auto& image = next.AddComponent<engine::Image>();
    // Without the sprite in the theme the button gets an empty one and still works.
    image.SetSprite(
        AssetBundleManager::GetAsset<engine::Sprite>(kThemePackage, "Button_Blue").value_or(engine::Sprite{}));
    image.type = engine::ImageType::Sliced;
    auto& button = next.AddComponent<engine::Button>();
    engine::Label& caption = AddLabel(next, "Label", 20);
    // Replaces the left alignment that AddLabel sets for the title.
    caption.SetAlignment(engine::HAlign::Centre, engine::VAlign::Middle);
    caption.SetBold(true);
    caption.SetText("Next map");
    button.onClick.Add(&page, &SceneryPage::OnNextMap);
    // Comes last, as it needs the map list and the focus; its result becomes Build's own.
    return page.ShowMap(0);
}

// The index must be below m_maps.size(): Build passes 0 and OnNextMap wraps. The new map is loaded
// and checked before the old one is touched, so on failure the old map, its index and its start
// time stay as they were.
bool SceneryPage::ShowMap(std::size_t index) {
    engine::GameObject* map = Instantiate(m_maps[index].first, m_maps[index].second, nullptr);
    auto* manager = map ? map->GetComponent<BGManager>() : nullptr;
    if (!manager) {
        base::Error("the scenery page: no map {}", m_maps[index].second);
        return false;
    }
    // On the first call m_map is still empty and there is nothing to destroy.
    if (engine::GameObject* old = m_map.GetIfAlive()) App().Destroy(*old);
    m_map = engine::Ref<engine::GameObject>(map);
    m_shown = index;
    // Update measures from this moment, so every map begins its run at t = 0.
    m_shownAt = App().GetTime().time;
    // Each map starts from the same place, as a stage does after the hero is reset.
    m_focus->GetTransform().SetPosition({0.0f, -0.7f, 0.0f});
    // Handed over after the focus is back at the start, so the new map does not first see the
    // place where the last one ended.
    manager->SetFocusTransform(m_focus);
    return true;
}

// Wraps from the last map to the first: with nine maps, index 8 leads to 0.
void SceneryPage::OnNextMap() { ShowMap((m_shown + 1) % m_maps.size()); }

void SceneryPage::Update() {
    // Seconds since this map was shown, not since the program began. At t = 10 the focus stands at
    // (16 - 10) * 3.2 = 19.2, on its way back to the left.
    const double t = App().GetTime().time - m_shownAt;
    const float x = FocusX(t);
    m_focus->GetTransform().SetPosition({x, -0.7f, 0.0f});
    if (engine::Label* title = m_title.GetIfAlive())
        title->SetText(fmt::format("{}  ·  {:.1f} s  ·  x {:+.2f}", m_maps[m_shown].second, t, x));
}

}  // namespace Varnholt::Drive
