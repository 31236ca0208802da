// The developer scenes' screen builders.

#include "tools/animation/tool_widgets.h"

#include "app/assets/asset_bundle_manager.h"
#include "base/log.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_spec.h"
#include "engine/ui/ui_system.h"

namespace Varnholt::Tool {

// Builds small screen parts and places them by a rect text. UseTheme comes first: it registers the
// theme package, loads the theme and gives the UI system a way to find styles by name. Buttons and
// input fields are made through Piece, which can fail and then returns null, while images and
// labels are created directly and come back as references. A malformed rect is logged by Place and
// does not stop the building.
bool UseTheme(engine::Application& app) {
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(app);
    if (!loader || !loader->AddSharedPackage(kThemePackage) || !loader->LoadTheme(kThemePackage, "Theme")) return false;
    // A style lookup that is already installed stays in place. A missing UI system is no failure
    // either: the theme is loaded and the result is still true.
    if (engine::UISystem* ui = engine::UISystem::Of(app); ui && !ui->findStyle)
        ui->findStyle = [&app](std::string_view name) -> const engine::Style* {
            // The loader is looked up again at each call instead of being captured, so a style
            // comes from the theme held at that moment, and is null when there is no loader. The
            // application is captured by reference and has to outlive the lookup.
            engine::TemplateLoader* templates = engine::TemplateLoader::Of(app);
            return templates ? templates->GetTheme().Find(name) : nullptr;
        };
    return true;
}

void Place(engine::GameObject& object, std::string_view rect) {
    std::string error;
    if (!engine::ApplyRectAttribute(object, rect, error)) base::Error("{}: {}", object.Name(), error);
}

engine::GameObject* Piece(engine::GameObject& parent, std::string_view piece, std::string_view name,
                          std::string_view rect, const engine::TemplateParams& params) {
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(parent.App());
    engine::GameObject* object = loader ? loader->Instantiate(kThemePackage, piece, &parent, params) : nullptr;
    if (!object) {
        base::Error("the theme piece {} is missing", piece);
        return nullptr;
    }
    // The name is set before the placing, because Place logs a bad rect under the object's name.
    object->SetName(name);
    Place(*object, rect);
    for (engine::Label* label : object->GetComponentsInChildren<engine::Label>(true)) {
        // The text is copied out before the label turns literal and is then set again, so that the
        // filled-in caption itself becomes the literal text.
        const std::string text = label->Text();
        label->SetLiteral(true);
        label->SetText(text);
    }
    return object;
}

engine::Button* MakeButton(engine::GameObject& parent, std::string_view piece, std::string_view name,
                           std::string_view rect, std::string_view caption) {
    // The caption travels as the template's "text" parameter and is therefore already in the label
    // when Piece makes the labels literal.
    engine::GameObject* object = Piece(parent, piece, name, rect, {{"text", std::string(caption)}});
    if (!object) return nullptr;
    // The pieces leave room for a wide caption; the editor's buttons are small.
    if (engine::GameObject* label = object->Find("Label")) Place(*label, "fill 3 3 3 2");
    return object->GetComponent<engine::Button>();
}

engine::InputField* MakeInput(engine::GameObject& parent, std::string_view name, std::string_view rect,
                              std::string_view hint) {
    engine::GameObject* object = Piece(parent, "InputField", name, rect, {{"text", ""}, {"hint", std::string(hint)}});
    return object ? object->GetComponent<engine::InputField>() : nullptr;
}

engine::Image& MakeImage(engine::GameObject& parent, std::string_view name, std::string_view rect,
                         std::string_view sprite, glm::vec4 colour) {
    engine::GameObject& object = parent.CreateChild(name);
    Place(object, rect);
    return AddBackdrop(object, sprite, colour);
}

engine::Image& AddBackdrop(engine::GameObject& object, std::string_view sprite, glm::vec4 colour) {
    auto& image = object.AddComponent<engine::Image>();
    if (!sprite.empty()) {
        // A sprite that the package does not have becomes an empty one instead of an error, and
        // the colour is still applied.
        image.SetSprite(AssetBundleManager::GetAsset<engine::Sprite>(kThemePackage, sprite).value_or(engine::Sprite{}));
        if (image.sprite.Sliced()) image.type = engine::ImageType::Sliced;
    }
    image.SetColour(colour);
    return image;
}

engine::Label& MakeLabel(engine::GameObject& parent, std::string_view name, std::string_view rect,
                         std::string_view style, std::string_view text, float size) {
    engine::GameObject& object = parent.CreateChild(name);
    Place(object, rect);
    auto& label = object.AddComponent<engine::Label>();
    label.SetLook(style);
    label.SetLiteral(true);
    label.SetWrap(false);
    label.SetShrink(true, 8);
    label.SetAlignment(engine::HAlign::Left, engine::VAlign::Middle);
    // Zero, the default, and negative sizes mean 18; a size of 24 stays 24. It is set after the
    // look, so the size given here is the later setting.
    label.SetSize(size > 0 ? size : 18);
    label.SetText(text);
    return label;
}

}  // namespace Varnholt::Tool
