// Builds object trees from XML templates in asset packages.

#include "engine/templates/template_loader.h"

#include <fmt/format.h>

#include <array>
#include <pugixml.hpp>

#include "base/log.h"
#include "engine/templates/attribute_handlers.h"
#include "engine/templates/component_registry.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 7> kObjectAttributes = {"name",     "active",   "layer", "tag",
                                                               "position", "rotation", "scale"};
// Pieces that use themselves would otherwise never end.
constexpr int kDeepestPiece = 16;

bool IsObjectAttribute(std::string_view name) {
    return std::find(kObjectAttributes.begin(), kObjectAttributes.end(), name) != kObjectAttributes.end();
}

bool IsLoaderAttribute(std::string_view name) {
    return IsObjectAttribute(name) || name == "style" || AttributeHandlers::Instance().Find(name);
}

}  // namespace

/// One instantiation: the packages it reads, the issues it finds and the references it fills last.
class TemplateLoader::Build : public FieldContext {
public:
    Build(TemplateLoader& loader, std::vector<TemplateIssue>& issues) : m_loader(loader), m_issues(issues) {}

    /// Where an element is read: its file, the parameters of its piece and what fills its piece's slot.
    struct Scope {
        std::shared_ptr<const XmlAsset> file;
        AssetPackage* package = nullptr;
        const TemplateParams* params = nullptr;
        pugi::xml_node slot;
        const Scope* slotScope = nullptr;
        int depth = 0;
    };

    /// Attributes that a `<Use>` puts on its piece's root, read in the using file.
    struct Overrides {
        pugi::xml_node node;
        const Scope* scope = nullptr;
    };

    GameObject* Run(std::string_view package, std::string_view name, GameObject* parent, const TemplateParams& params) {
        std::string error;
        AssetPackage* own = m_loader.m_assets.Open(package, error);
        if (!own) {
            m_issues.push_back({fmt::format("{}/{}", AssetStore::PackageKey(package), name), 0, error});
            return nullptr;
        }
        m_packages.push_back(own);
        for (const std::string& shared : m_loader.m_shared)
            if (AssetPackage* open = m_loader.m_assets.Open(shared, error); open && open != own)
                m_packages.push_back(open);
        std::shared_ptr<const XmlAsset> file = own->Xml(name, error);
        if (!file) {
            m_issues.push_back({fmt::format("{}/{}", own->Name(), name), 0, error});
            return nullptr;
        }
        Scope scope{file, own, &params};
        GameObject* root = BuildRoot(file->Document().document_element(), parent, scope, {}, name);
        ResolveReferences();
        return root;
    }

    // FieldContext
    std::optional<Sprite> FindSprite(std::string_view name, std::string& error) override {
        for (AssetPackage* package : m_packages) {
            std::string reason;
            if (std::optional<Sprite> sprite = package->FindSprite(name, reason)) return sprite;
        }
        std::vector<std::string> names;
        for (AssetPackage* package : m_packages) names.push_back(package->Name());
        error = fmt::format("unknown sprite '{}' (looked in {})", name, fmt::join(names, ", "));
        return std::nullopt;
    }

    GameObject* FindObject(std::string_view path, std::string& error) override {
        GameObject* found = path == "." ? m_object : m_object->Find(path);
        if (!found) error = fmt::format("no object '{}' under '{}'", path, m_object->Name());
        return found;
    }

    void Note(std::string message) override { m_issues.push_back({m_file, m_line, std::move(message)}); }

private:
    struct Late {
        Ref<Component> component;
        const FieldInfo* field = nullptr;
        std::string componentName;
        std::string text;
        std::string file;
        int line = 0;
    };

    void Report(const Scope& scope, const pugi::xml_node& node, std::string message) {
        m_issues.push_back({scope.file->File(), scope.file->LineOf(node.offset_debug()), std::move(message)});
    }

    /// An attribute's value with the piece's `{name}` parameters put in.
    static std::string Value(const pugi::xml_attribute& attribute, const Scope& scope) {
        std::string text = attribute.value();
        if (!scope.params || scope.params->empty() || text.find('{') == std::string::npos) return text;
        std::string out;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
            if (close != std::string::npos) {
                auto param = scope.params->find(std::string_view(text).substr(i + 1, close - i - 1));
                if (param != scope.params->end()) {
                    out += param->second;
                    i = close + 1;
                    continue;
                }
            }
            out += text[i++];
        }
        return out;
    }

    /// A template's or piece's root element.
    GameObject* BuildRoot(const pugi::xml_node& node, GameObject* parent, const Scope& scope,
                          const Overrides& overrides, std::string_view defaultName) {
        std::string_view tag = node.name();
        if (tag == "Object") return BuildObject(node, parent, scope, nullptr, overrides, defaultName);
        if (const ComponentType* shortcut = ComponentRegistry::Instance().FindShortcut(tag))
            return BuildObject(node, parent, scope, shortcut, overrides, defaultName);
        if (tag == "Use" && !overrides.node) return BuildUse(node, parent, scope);
        Report(scope, node, fmt::format("a template's root is <Object> or an object shortcut, not <{}>", tag));
        return nullptr;
    }

    GameObject* BuildObject(const pugi::xml_node& node, GameObject* parent, const Scope& scope,
                            const ComponentType* shortcut, const Overrides& overrides, std::string_view defaultName) {
        std::string name = defaultName.empty() ? std::string(node.name()) : std::string(defaultName);
        if (pugi::xml_attribute given = node.attribute("name")) name = Value(given, scope);
        if (overrides.node)
            if (pugi::xml_attribute given = overrides.node.attribute("name")) name = Value(given, *overrides.scope);
        GameObject& object = parent ? parent->CreateChild(name) : m_loader.m_app.CreateObject(name);

        ApplyObjectAttributes(object, node, scope);
        if (overrides.node) ApplyObjectAttributes(object, overrides.node, *overrides.scope);

        // The style an object names is for its component of the style's type.
        const Style* style = nullptr;
        const Scope* styleScope = &scope;
        pugi::xml_node styleNode = node;
        pugi::xml_attribute styleAttribute = node.attribute("style");
        if (overrides.node && overrides.node.attribute("style")) {
            styleAttribute = overrides.node.attribute("style");
            styleScope = overrides.scope;
            styleNode = overrides.node;
        }
        if (styleAttribute) style = FindStyle(Value(styleAttribute, *styleScope), *styleScope, styleNode);
        bool styleUsed = false;

        if (shortcut) {
            // The shortcut's own type is asked for a field first, then its companions in order.
            std::vector<std::pair<const ComponentType*, Component*>> carried;
            for (const std::string& name : shortcut->companions) {
                if (const ComponentType* type = ComponentRegistry::Instance().Find(name))
                    carried.emplace_back(type, &type->add(object));
                else
                    Report(scope, node, fmt::format("<{}> needs the unknown component '{}'", node.name(), name));
            }
            carried.insert(carried.begin(), {shortcut, &shortcut->add(object)});
            if (style)
                for (auto [type, component] : carried)
                    if (!styleUsed && style->component == type->name) {
                        ApplyStyle(*component, *type, *style);
                        styleUsed = true;
                    }
            for (pugi::xml_attribute attribute : node.attributes()) {
                if (IsLoaderAttribute(attribute.name())) continue;
                auto owner = std::find_if(carried.begin(), carried.end(),
                                          [&](const auto& pair) { return pair.first->Field(attribute.name()); });
                if (owner == carried.end()) owner = carried.begin();  // reported as that type's unknown field
                SetField(*owner->second, *owner->first, attribute.name(), Value(attribute, scope), scope, node);
            }
        } else {
            for (pugi::xml_attribute attribute : node.attributes())
                if (!IsLoaderAttribute(attribute.name()))
                    Report(scope, node, fmt::format("unknown object attribute '{}'", attribute.name()));
        }

        // Components first, so that attribute handlers and child objects find them.
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element && IsComponentElement(child))
                AddComponentElement(object, child, scope, style, styleUsed);
        if (style && !styleUsed)
            Report(*styleScope, styleNode,
                   fmt::format("style '{}' is for {}, which the object does not have", style->name, style->component));

        ApplyHandlers(object, node, scope);
        if (overrides.node) ApplyHandlers(object, overrides.node, *overrides.scope);

        BuildChildren(object, node, scope, false);
        return &object;
    }

    bool IsComponentElement(const pugi::xml_node& node) const {
        std::string_view tag = node.name();
        if (tag == "Object" || tag == "Use" || tag == "Slot") return false;
        if (ComponentRegistry::Instance().FindShortcut(tag)) return false;
        return true;  // a component, or an unknown tag reported as one
    }

    /// The child objects of an element; with `components`, its component elements too (a slot's content).
    void BuildChildren(GameObject& object, const pugi::xml_node& node, const Scope& scope, bool components) {
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view tag = child.name();
            if (tag == "Object") {
                BuildObject(child, &object, scope, nullptr, {}, {});
            } else if (tag == "Use") {
                BuildUse(child, &object, scope);
            } else if (tag == "Slot") {
                if (scope.slot && scope.slotScope) {
                    bool styleUsed = false;
                    for (pugi::xml_node filler : scope.slot.children())
                        if (filler.type() == pugi::node_element && IsComponentElement(filler))
                            AddComponentElement(object, filler, *scope.slotScope, nullptr, styleUsed);
                    BuildChildren(object, scope.slot, *scope.slotScope, false);
                }
            } else if (const ComponentType* shortcut = ComponentRegistry::Instance().FindShortcut(tag)) {
                BuildObject(child, &object, scope, shortcut, {}, {});
            } else if (components) {
                bool styleUsed = false;
                AddComponentElement(object, child, scope, nullptr, styleUsed);
            }
        }
    }

    void AddComponentElement(GameObject& object, const pugi::xml_node& node, const Scope& scope,
                             const Style* objectStyle, bool& objectStyleUsed) {
        std::string_view tag = node.name();
        bool generic = tag == "Component";
        std::string typeName = generic ? Value(node.attribute("type"), scope) : std::string(tag);
        const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
        if (!type) {
            Report(scope, node, fmt::format("unknown component '{}'", typeName));
            return;
        }
        Component& component = type->add(object);
        if (objectStyle && !objectStyleUsed && objectStyle->component == type->name) {
            ApplyStyle(component, *type, *objectStyle);
            objectStyleUsed = true;
        }
        if (pugi::xml_attribute styleAttribute = node.attribute("style")) {
            if (const Style* style = FindStyle(Value(styleAttribute, scope), scope, node)) {
                if (style->component == type->name)
                    ApplyStyle(component, *type, *style);
                else
                    Report(scope, node,
                           fmt::format("style '{}' is for {}, not {}", style->name, style->component, type->name));
            }
        }
        for (pugi::xml_attribute attribute : node.attributes()) {
            std::string_view name = attribute.name();
            if (name == "style" || (generic && name == "type")) continue;
            SetField(component, *type, name, Value(attribute, scope), scope, node);
        }
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element)
                Report(scope, child, fmt::format("component {} cannot hold <{}>", type->name, child.name()));
    }

    GameObject* BuildUse(const pugi::xml_node& node, GameObject* parent, const Scope& scope) {
        std::string name = Value(node.attribute("template"), scope);
        if (name.empty()) {
            Report(scope, node, "<Use> without a template");
            return nullptr;
        }
        if (scope.depth >= kDeepestPiece) {
            Report(scope, node, fmt::format("pieces nest too deep at '{}'; does a piece use itself?", name));
            return nullptr;
        }
        // The piece comes from the using file's package, else a shared one.
        std::shared_ptr<const XmlAsset> file;
        AssetPackage* from = nullptr;
        std::string reason;
        std::vector<AssetPackage*> order{scope.package};
        for (AssetPackage* package : m_packages)
            if (package != scope.package) order.push_back(package);
        for (AssetPackage* package : order) {
            if (!package->Contains(name)) continue;
            file = package->Xml(name, reason);
            from = package;
            break;
        }
        if (!file) {
            Report(scope, node, reason.empty() ? fmt::format("unknown template '{}'", name) : reason);
            return nullptr;
        }
        // The scopes of the pieces being built form a stack through their users.
        for (const Scope* user = &scope; user; user = user->slotScope)
            if (user->file == file) {
                Report(scope, node, fmt::format("piece '{}' uses itself", name));
                return nullptr;
            }
        auto params = std::make_unique<TemplateParams>();
        for (pugi::xml_attribute attribute : node.attributes()) {
            std::string_view key = attribute.name();
            if (key != "template" && !IsLoaderAttribute(key))
                params->insert_or_assign(std::string(key), Value(attribute, scope));
        }
        Scope piece{file, from, params.get(), node, &scope, scope.depth + 1};
        GameObject* root = BuildRoot(file->Document().document_element(), parent, piece, {node, &scope}, name);
        m_params.push_back(std::move(params));
        return root;
    }

    void ApplyObjectAttributes(GameObject& object, const pugi::xml_node& node, const Scope& scope) {
        std::string error;
        if (pugi::xml_attribute active = node.attribute("active")) {
            bool value = true;
            if (field::ParseBool(field::Trim(Value(active, scope)), value, error))
                object.SetActive(value);
            else
                Report(scope, node, fmt::format("active: {}", error));
        }
        if (pugi::xml_attribute layer = node.attribute("layer")) {
            std::int64_t value = 0;
            if (field::ParseSigned(field::Trim(Value(layer, scope)), 0, 31, value, error))
                object.SetLayer(static_cast<int>(value));
            else
                Report(scope, node, fmt::format("layer: {}", error));
        }
        if (pugi::xml_attribute tag = node.attribute("tag")) object.SetTag(Value(tag, scope));
        Transform& transform = object.GetTransform();
        if (pugi::xml_attribute position = node.attribute("position")) {
            if (auto value = ReadVector(Value(position, scope), 0.0f, false, error))
                transform.SetLocalPosition(*value);
            else
                Report(scope, node, fmt::format("position: {}", error));
        }
        if (pugi::xml_attribute rotation = node.attribute("rotation")) {
            // One number turns in the screen plane.
            if (auto value = ReadVector(Value(rotation, scope), 0.0f, true, error))
                transform.SetLocalEulerAngles(*value);
            else
                Report(scope, node, fmt::format("rotation: {}", error));
        }
        if (pugi::xml_attribute scale = node.attribute("scale")) {
            std::string text = Value(scale, scope);
            float uniform = 1;
            std::string ignored;
            if (field::ParseFloats(text, &uniform, 1, ignored))
                transform.SetLocalScale(glm::vec3(uniform));
            else if (auto value = ReadVector(text, 1.0f, false, error))
                transform.SetLocalScale(*value);
            else
                Report(scope, node, fmt::format("scale: {}", error));
        }
    }

    /// Two or three numbers; the missing third is `fill`. With `single`, one number is the third.
    static std::optional<glm::vec3> ReadVector(std::string_view text, float fill, bool single, std::string& error) {
        glm::vec3 value(fill);
        std::string ignored;
        if (single && field::ParseFloats(text, &value.z, 1, ignored)) return glm::vec3(0, 0, value.z);
        if (field::ParseFloats(text, &value.x, 3, ignored)) return value;
        if (field::ParseFloats(text, &value.x, 2, error)) return glm::vec3(value.x, value.y, fill);
        error = fmt::format("'{}' should be {}two or three numbers", text, single ? "one, " : "");
        return std::nullopt;
    }

    void ApplyHandlers(GameObject& object, const pugi::xml_node& node, const Scope& scope) {
        for (pugi::xml_attribute attribute : node.attributes()) {
            std::string_view name = attribute.name();
            if (IsObjectAttribute(name)) continue;
            const AttributeHandler* handler = AttributeHandlers::Instance().Find(name);
            if (!handler) continue;
            std::string error;
            bool applied = false;
            try {
                applied = (*handler)(object, Value(attribute, scope), error);
            } catch (const std::exception& failure) {
                error = failure.what();
            }
            if (!applied) Report(scope, node, fmt::format("{}: {}", name, error.empty() ? "not applied" : error));
        }
    }

    const Style* FindStyle(const std::string& name, const Scope& scope, const pugi::xml_node& node) {
        const Style* style = m_loader.m_theme.Find(name);
        if (!style) Report(scope, node, fmt::format("unknown style '{}'", name));
        return style;
    }

    void ApplyStyle(Component& component, const ComponentType& type, const Style& style) {
        for (const auto& [field, text] : style.values) {
            const FieldInfo* info = type.Field(field);
            if (!info) continue;  // reported when the theme was read
            Fill(component, type, *info, text, style.file, style.line);
        }
    }

    void SetField(Component& component, const ComponentType& type, std::string_view field, std::string text,
                  const Scope& scope, const pugi::xml_node& node) {
        const FieldInfo* info = type.Field(field);
        if (!info) {
            Report(scope, node, fmt::format("component {} has no field '{}'", type.name, field));
            return;
        }
        Fill(component, type, *info, std::move(text), scope.file->File(), scope.file->LineOf(node.offset_debug()));
    }

    void Fill(Component& component, const ComponentType& type, const FieldInfo& info, std::string text,
              const std::string& file, int line) {
        if (info.late) {
            m_late.push_back({Ref<Component>(&component), &info, type.name, std::move(text), file, line});
            return;
        }
        Set(component, type.name, info, text, file, line);
    }

    void Set(Component& component, const std::string& typeName, const FieldInfo& info, const std::string& text,
             const std::string& file, int line) {
        m_object = &component.Owner();
        m_file = file;
        m_line = line;
        std::string error;
        bool set = false;
        try {
            set = info.set(component, text, *this, error);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        if (!set) m_issues.push_back({file, line, fmt::format("{}.{}: {}", typeName, info.name, error)});
    }

    void ResolveReferences() {
        for (const Late& late : m_late)
            if (Component* component = late.component.GetIfAlive())
                Set(*component, late.componentName, *late.field, late.text, late.file, late.line);
        m_late.clear();
    }

    TemplateLoader& m_loader;
    std::vector<TemplateIssue>& m_issues;
    std::vector<AssetPackage*> m_packages;
    std::vector<Late> m_late;
    std::vector<std::unique_ptr<TemplateParams>> m_params;
    GameObject* m_object = nullptr;
    std::string m_file;
    int m_line = 0;
};

TemplateLoader::TemplateLoader(Application& app, AssetStore& assets) : m_app(app), m_assets(assets) {}

bool TemplateLoader::AddSharedPackage(std::string_view package) {
    std::string error;
    if (!m_assets.Open(package, error)) {
        base::Error("{}", error);
        return false;
    }
    std::string key = AssetStore::PackageKey(package);
    if (std::find(m_shared.begin(), m_shared.end(), key) == m_shared.end()) m_shared.push_back(std::move(key));
    return true;
}

bool TemplateLoader::LoadTheme(std::string_view package, std::string_view asset) {
    std::vector<TemplateIssue> issues;
    bool loaded = LoadTheme(package, asset, issues);
    for (const TemplateIssue& issue : issues) base::Error("{}", issue.Text());
    return loaded;
}

bool TemplateLoader::LoadTheme(std::string_view package, std::string_view asset, std::vector<TemplateIssue>& issues) {
    std::string error;
    AssetPackage* open = m_assets.Open(package, error);
    std::shared_ptr<const XmlAsset> file = open ? open->Xml(asset, error) : nullptr;
    if (!file) {
        issues.push_back({fmt::format("{}/{}", AssetStore::PackageKey(package), asset), 0, error});
        return false;
    }
    m_theme.Clear();
    m_theme.Load(*file, issues);
    return true;
}

GameObject* TemplateLoader::Instantiate(std::string_view package, std::string_view name, GameObject* parent,
                                        const TemplateParams& params) {
    std::vector<TemplateIssue> issues;
    GameObject* root = Instantiate(package, name, parent, params, issues);
    for (const TemplateIssue& issue : issues) base::Error("{}", issue.Text());
    return root;
}

GameObject* TemplateLoader::Instantiate(std::string_view package, std::string_view name, GameObject* parent,
                                        const TemplateParams& params, std::vector<TemplateIssue>& issues) {
    // Nothing wakes until every field and reference of the tree is filled.
    Application::AwakeHold hold(m_app);
    Build build(*this, issues);
    try {
        return build.Run(package, name, parent, params);
    } catch (const std::exception& failure) {
        // A component that refuses to be made (as during shutdown) ends the build, not the program.
        issues.push_back({fmt::format("{}/{}", AssetStore::PackageKey(package), name), 0,
                          fmt::format("building stopped: {}", failure.what())});
        return nullptr;
    }
}

std::vector<TemplateIssue> TemplateLoader::Check(std::string_view package, std::string_view name,
                                                 const TemplateParams& params) {
    std::vector<TemplateIssue> issues;
    Application::AwakeHold hold(m_app);
    if (GameObject* root = Instantiate(package, name, nullptr, params, issues)) {
        // Hidden before the hold ends, so nothing of it wakes; then it goes.
        root->SetActive(false);
        root->Destroy();
    }
    return issues;
}

}  // namespace engine
