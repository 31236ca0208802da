#pragma once
// Builds object trees from XML templates in asset packages.
//
//   <Object name="GachaDialog" rect="fill">
//     <GachaDialog dialogView="View" m_gachaDialogExit="View/Close"/>
//     <Use template="Window" name="View" title="Gacha_UI_Title">
//       <Text name="Level" style="heading"/>
//     </Use>
//   </Object>
//
// `<Object>` takes name, active, layer, tag, position ("x y [z]"), rotation ("z" or "x y z" degrees),
// scale ("s", "x y" or "x y z"), style and the attributes registered with AttributeHandlers. A child
// element adds an object (`<Object>`, or a registered component's shortcut tag such as `<Text>`, which
// carries that component and its companions and takes their fields as attributes), a component by its
// registered name, or `<Component type="Name">` (for a component whose name is also a shortcut tag). `<Use
// template="X">` builds the shared piece X (from the same package or a shared one): object attributes apply to the
// piece's root, the others replace `{name}` in the piece's attribute values, and the children go where the piece has
// `<Slot/>`. A style fills a component's fields before the element's own attributes: on a component element, or on an
// object, for the object's component of the style's type.
//
// A field of type ObjectTemplate names a template to build later, as often as needed: `<Template
// name="Row">` blocks in a file are skipped when the file is built, and built only through such fields.
// A list of described records is filled from child elements of its component's element:
// `<Tabs><m_pages><Item name="Equip" button="Tabs/Equip"/></m_pages></Tabs>`; a described record's
// members are attributes with dotted names (`m_in.m_fade.m_duration="0.2"`).
//
// A template is built whole under Application::AwakeHold: fields are filled, then references (paths
// relative to the component's object), and only then does anything wake. Every unknown component,
// field, path, sprite, style or template is reported with file and line, and the build goes on.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/templates/object_template.h"
#include "engine/templates/template_issue.h"
#include "engine/templates/theme.h"

namespace engine {

using TemplateParams = std::map<std::string, std::string, std::less<>>;

class TemplateLoader {
public:
    TemplateLoader(Application& app, AssetStore& assets);

    /// Packages searched, after the template's own, for pieces and sprites; opened when added.
    bool AddSharedPackage(std::string_view package);
    /// Replaces the theme with the styles of an XML asset; false when it cannot be read. Issues are logged.
    bool LoadTheme(std::string_view package, std::string_view asset);
    /// The same, handing the issues to the caller in place of logging them.
    bool LoadTheme(std::string_view package, std::string_view asset, std::vector<TemplateIssue>& issues);
    const Theme& GetTheme() const { return m_theme; }

    /// Builds the template `name` of `package` under `parent` (null: a new root) and lets it wake.
    /// Every issue is logged as an error. Null when the template is missing or malformed.
    GameObject* Instantiate(std::string_view package, std::string_view name, GameObject* parent = nullptr,
                            const TemplateParams& params = {});
    /// The same, handing the issues to the caller in place of logging them.
    GameObject* Instantiate(std::string_view package, std::string_view name, GameObject* parent,
                            const TemplateParams& params, std::vector<TemplateIssue>& issues);

    /// Builds a template that a field named, afresh from its description, under `parent` (null: a new
    /// root), and lets it wake. Issues are logged; null when nothing could be built.
    GameObject* Instantiate(const ObjectTemplate& description, GameObject* parent, const TemplateParams& params = {});
    GameObject* Instantiate(const ObjectTemplate& description, GameObject* parent, const TemplateParams& params,
                            std::vector<TemplateIssue>& issues);
    /// The same, returning the root's component T. A root without one is logged and destroyed: null.
    template <class T>
    T* InstantiateAs(const ObjectTemplate& description, GameObject* parent, const TemplateParams& params = {}) {
        GameObject* root = Instantiate(description, parent, params);
        if (T* component = root ? root->GetComponent<T>() : nullptr) return component;
        DiscardWithout(root, typeid(T), description);
        return nullptr;
    }

    /// The loader that components of this application build with; null until one is installed.
    static TemplateLoader* Of(Application& app);
    /// Makes a loader over `assets` and installs it as the application's; `assets` must outlive it.
    static TemplateLoader& Install(Application& app, AssetStore& assets);

    /// Builds the template without letting it wake, collects every issue, and destroys what it built;
    /// each `<Template>` block of the file is built the same way.
    std::vector<TemplateIssue> Check(std::string_view package, std::string_view name,
                                     const TemplateParams& params = {});

private:
    class Build;
    static void DiscardWithout(GameObject* root, const std::type_info& component, const ObjectTemplate& description);

    Application& m_app;
    AssetStore& m_assets;
    std::vector<std::string> m_shared;
    Theme m_theme;
};

}  // namespace engine
