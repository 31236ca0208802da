// Reads a template's elements and the pieces they use into objects and components.

#include "engine/templates/template_build.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <pugixml.hpp>

#include "engine/templates/attribute_handlers.h"
#include "engine/templates/field_parser.h"
#include "engine/templates/object_template.h"

namespace engine {

namespace {

// Builds live objects and components from template XML. A Run opens the packages, builds the root
// and its descendants recursively, and resolves references last, when the tree exists. A Scope
// travels with the recursion and tells which file, package and parameters an element is read with;
// a `<Use>` starts a new one that points back to its user's. Most problems are recorded in
// m_issues with file and line while the rest of the tree is still built. Within an object the
// order is attributes, components, handlers, then children.
constexpr std::array<std::string_view, 7> kObjectAttributes = {"name",     "active",   "layer", "tag",
                                                               "position", "rotation", "scale"};
// Pieces that use themselves would otherwise never end.
constexpr int kDeepestPiece = 16;

bool IsObjectAttribute(std::string_view name) {
    return std::find(kObjectAttributes.begin(), kObjectAttributes.end(), name) != kObjectAttributes.end();
}

// These names are kept from shortcut fields and from piece parameters. Registering a handler under
// a new name therefore also stops a shortcut's field or a `<Use>` parameter of that name from
// being read.
bool IsLoaderAttribute(std::string_view name) {
    return IsObjectAttribute(name) || name == "style" || AttributeHandlers::Instance().Find(name);
}

/// The first `<Template name="...">` block of a file, in document order.
pugi::xml_node FindBlock(const XmlAsset& file, std::string_view name) {
    // The search goes down the whole document, so a block is found at any depth, also inside
    // another element.
    return file.Document().find_node([&](const pugi::xml_node& node) {
        return std::string_view(node.name()) == "Template" && std::string_view(node.attribute("name").value()) == name;
    });
}

/// A block's one element: the root of what it builds.
pugi::xml_node BlockRoot(const pugi::xml_node& block) {
    // Comments and text before the element are passed over, and elements after the first are not
    // looked at.
    for (pugi::xml_node child : block.children())
        if (child.type() == pugi::node_element) return child;
    return {};
}

}  // namespace

/// Where an element is read: its file, the parameters of its piece and what fills its piece's slot.
struct TemplateLoader::Build::Scope {
    // Shared ownership keeps the parsed document alive while nodes of it are being read.
    std::shared_ptr<const XmlAsset> file;
    AssetPackage* package = nullptr;
    // Borrowed: the map has to outlive the scope. Null means that braces in the text are left as
    // they are.
    const TemplateParams* params = nullptr;
    // The `<Use>` element itself; its children are the content that goes where the piece has a
    // `<Slot>`.
    pugi::xml_node slot;
    // The scope of the file that wrote the `<Use>`, null at the top. Following it upward gives the
    // chain of users, which BuildUse checks for a piece using itself.
    const Scope* slotScope = nullptr;
    int depth = 0;
};

/// Attributes that a `<Use>` puts on its piece's root, read in the using file.
struct TemplateLoader::Build::Overrides {
    // A null node means there are no overrides; when it is set, `scope` must be set too, as it is
    // dereferenced without a test.
    pugi::xml_node node;
    const Scope* scope = nullptr;
};

GameObject* TemplateLoader::Build::Run(std::string_view package, std::string_view name, GameObject* parent,
                                       const TemplateParams& params) {
    AssetPackage* own = OpenPackages(package, name);
    if (!own) return nullptr;
    std::string error;
    std::shared_ptr<const XmlAsset> file = own->Xml(name, error);
    if (!file) {
        m_issues.push_back({fmt::format("{}/{}", own->Name(), name), 0, error});
        return nullptr;
    }
    Scope scope{file, own, &params};
    // The asset name is the fallback for a root without a `name` attribute. The empty overrides
    // show that no `<Use>` stands behind this root.
    GameObject* root = BuildRoot(file->Document().document_element(), parent, scope, {}, name);
    // Runs after the whole tree is built because a reference may name an object that comes later
    // in the file.
    ResolveReferences();
    return root;
}

GameObject* TemplateLoader::Build::Run(const ObjectTemplate& description, GameObject* parent,
                                       const TemplateParams& params) {
    if (description.Empty()) {
        m_issues.push_back({"(no template)", 0, "an empty template field was instantiated"});
        return nullptr;
    }
    // The package is opened again to set up the lookup order for pieces and assets, while the XML
    // comes from the file that the description already holds.
    AssetPackage* own = OpenPackages(description.Package(), description.Name());
    if (!own) return nullptr;
    const XmlAsset& file = *description.File();
    pugi::xml_node root = file.Document().document_element();
    if (description.IsBlock()) {
        pugi::xml_node block = FindBlock(file, description.Name());
        root = BlockRoot(block);
        if (!root) {
            // `block` is null when no block has the name and set when it has no element inside;
            // just the second case has a line to report.
            m_issues.push_back({file.File(), block ? file.LineOf(block.offset_debug()) : 0,
                                fmt::format("template block '{}' holds no object", description.Name())});
            return nullptr;
        }
    }
    Scope scope{description.File(), own, &params};
    GameObject* built = BuildRoot(root, parent, scope, {}, description.Name());
    ResolveReferences();
    return built;
}

bool TemplateLoader::Build::FindTemplate(std::string_view name, ObjectTemplate& out, std::string& error) {
    // Without a current scope there is no file to search for blocks and no package to start from.
    if (!m_scope) {
        error = "a template can be named only in a template file, not in a style";
        return false;
    }
    // The text is cut at the first colon: "UI/Common:Row" opens package "UI/Common" and takes
    // asset "Row" from it. This form looks at assets alone, neither at blocks nor at the other
    // packages.
    if (std::size_t colon = name.find(':'); colon != std::string_view::npos) {
        std::string_view packageName = field::Trim(name.substr(0, colon));
        std::string asset(field::Trim(name.substr(colon + 1)));
        AssetPackage* package = m_loader.m_assets.Open(packageName, error);
        if (!package) return false;
        std::shared_ptr<const XmlAsset> file = package->Xml(asset, error);
        if (!file) return false;
        out = ObjectTemplate(package->Name(), std::move(asset), false, std::move(file));
        return true;
    }
    if (pugi::xml_node block = FindBlock(*m_scope->file, name)) {
        // An empty block is refused when the field is read, so the message appears here and not at
        // a later instantiation.
        if (!BlockRoot(block)) {
            error = fmt::format("template block '{}' (line {}) holds no object", name,
                                m_scope->file->LineOf(block.offset_debug()));
            return false;
        }
        // The result shares ownership of the current file, so the block stays readable after this
        // build has ended.
        out = ObjectTemplate(m_scope->package->Name(), std::string(name), true, m_scope->file);
        return true;
    }
    // As with pieces: the using file's package, then the shared ones.
    std::vector<AssetPackage*> order{m_scope->package};
    for (AssetPackage* package : m_packages)
        if (package != m_scope->package) order.push_back(package);
    for (AssetPackage* package : order) {
        if (!package->Contains(name)) continue;
        std::shared_ptr<const XmlAsset> file = package->Xml(name, error);
        // The first package that contains the name decides. If its file fails to load, the search
        // stops with that error and does not go on to an equally named asset elsewhere.
        if (!file) return false;
        out = ObjectTemplate(package->Name(), std::string(name), false, std::move(file));
        return true;
    }
    error = fmt::format("unknown template '{}'", name);
    return false;
}

std::shared_ptr<const std::vector<std::byte>> TemplateLoader::Build::FindAsset(std::string_view name,
                                                                               std::string& error) {
    // The using file's package first, as for pieces, then the others of the load.
    std::vector<AssetPackage*> order;
    // Unlike FindTemplate, this works without a scope; the packages of the load are then searched
    // in their own order.
    if (m_scope) order.push_back(m_scope->package);
    for (AssetPackage* package : m_packages)
        if (!m_scope || package != m_scope->package) order.push_back(package);
    for (AssetPackage* package : order)
        if (package->Contains(name)) return package->Bytes(name, error);
    std::vector<std::string> names;
    for (AssetPackage* package : order) names.push_back(package->Name());
    error = fmt::format("unknown asset '{}' (looked in {})", name, fmt::join(names, ", "));
    return nullptr;
}

AssetPackage* TemplateLoader::Build::OpenPackages(std::string_view package, std::string_view name) {
    std::string error;
    AssetPackage* own = m_loader.m_assets.Open(package, error);
    if (!own) {
        m_issues.push_back({fmt::format("{}/{}", AssetStore::PackageKey(package), name), 0, error});
        return nullptr;
    }
    // The main package goes in first, so it wins over the shared ones where m_packages is searched
    // in order. A shared package that does not open is left out without an issue, and the main one
    // is not listed twice.
    m_packages.push_back(own);
    for (const std::string& shared : m_loader.m_shared)
        if (AssetPackage* open = m_loader.m_assets.Open(shared, error); open && open != own) m_packages.push_back(open);
    return own;
}

void TemplateLoader::Build::Report(const Scope& scope, const pugi::xml_node& node, std::string message) {
    m_issues.push_back({scope.file->File(), scope.file->LineOf(node.offset_debug()), std::move(message)});
}

// Replaces `{name}` with the scope's parameter of that name. With item = Sword, "Buy {item}!"
// meets the brace at 4 and its close at 9, looks up "item", adds "Sword" and continues at 10 with
// "!". Inserted text is not scanned again.
std::string TemplateLoader::Build::Value(const pugi::xml_attribute& attribute, const Scope& scope) {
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
        // A brace that opens no known parameter is copied like any other character, so "{0} coins"
        // survives unless there is a parameter "0". Moving on by one character also gives a later
        // brace inside it its own chance.
        out += text[i++];
    }
    return out;
}

GameObject* TemplateLoader::Build::BuildRoot(const pugi::xml_node& node, GameObject* parent, const Scope& scope,
                                             const Overrides& overrides, std::string_view defaultName) {
    std::string_view tag = node.name();
    if (tag == "Object") return BuildObject(node, parent, scope, nullptr, overrides, defaultName);
    if (const ComponentType* shortcut = ComponentRegistry::Instance().FindShortcut(tag))
        return BuildObject(node, parent, scope, shortcut, overrides, defaultName);
    // A template may have a `<Use>` as its root, but a piece reached through a `<Use>` may not:
    // its overrides are already set, and it ends in the report below.
    if (tag == "Use" && !overrides.node) return BuildUse(node, parent, scope);
    Report(scope, node, fmt::format("a template's root is <Object> or an object shortcut, not <{}>", tag));
    return nullptr;
}

GameObject* TemplateLoader::Build::BuildObject(const pugi::xml_node& node, GameObject* parent, const Scope& scope,
                                               const ComponentType* shortcut, const Overrides& overrides,
                                               std::string_view defaultName) {
    // The name is settled from weakest to strongest: tag, default name, the element's own
    // attribute, then the `<Use>` attribute. Each attribute is read in its own scope, because the
    // two may sit in different files with different parameters.
    std::string name = defaultName.empty() ? std::string(node.name()) : std::string(defaultName);
    if (pugi::xml_attribute given = node.attribute("name")) name = Value(given, scope);
    if (overrides.node)
        if (pugi::xml_attribute given = overrides.node.attribute("name")) name = Value(given, *overrides.scope);
    GameObject& object = parent ? parent->CreateChild(name) : m_loader.m_app.CreateObject(name);

    // The piece's own attributes go first and those of its `<Use>` second, so the user's values
    // win where both set one.
    ApplyObjectAttributes(object, node, scope);
    if (overrides.node) ApplyObjectAttributes(object, overrides.node, *overrides.scope);

    // The style an object names is for its component of the style's type.
    const Style* style = nullptr;
    // Scope and node change together with the attribute, so that a style taken from the `<Use>` is
    // looked up with the user's parameters and reported at the user's line. It replaces the root's
    // style; the two are not combined.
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

    // The shortcut's own type is asked for a field first, then its companions in order.
    std::vector<std::pair<const ComponentType*, Component*>> carried;
    if (shortcut) {
        // Companions are added to the object before the shortcut's own component, although
        // `carried` ends up with the shortcut's type in front. The order of adding and the order
        // of asking are thus different.
        for (const std::string& name : shortcut->companions) {
            if (const ComponentType* type = ComponentRegistry::Instance().Find(name))
                carried.emplace_back(type, &type->add(object));
            else
                Report(scope, node, fmt::format("<{}> needs the unknown component '{}'", node.name(), name));
        }
        carried.insert(carried.begin(), {shortcut, &shortcut->add(object)});
        // The style goes on before the attributes are set, so a value written on the element
        // overrides the style. It is given to the first matching component alone.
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
        // A plain `<Object>` carries no component that could own a field, so an attribute the
        // loader does not know is reported.
        for (pugi::xml_attribute attribute : node.attributes())
            if (!IsLoaderAttribute(attribute.name()))
                Report(scope, node, fmt::format("unknown object attribute '{}'", attribute.name()));
    }

    // Components first, so that attribute handlers and child objects find them. A shortcut's
    // element may also hold the lists of the components it carries.
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element || !IsComponentElement(child)) continue;
        // A list name of a carried component takes precedence over a component type of the same
        // name. For a plain object `carried` is empty and each such element is added as a
        // component.
        auto owner = std::find_if(carried.begin(), carried.end(),
                                  [&](const auto& pair) { return pair.first->List(child.name()); });
        if (owner != carried.end())
            FillList(*owner->second, *owner->first, *owner->first->List(child.name()), {}, owner->first->name, child,
                     scope);
        else
            AddComponentElement(object, child, scope, style, styleUsed);
    }
    // This waits until the component elements are done, since one of them may be the component the
    // style is meant for.
    if (style && !styleUsed)
        Report(*styleScope, styleNode,
               fmt::format("style '{}' is for {}, which the object does not have", style->name, style->component));

    // Handlers run before child objects are built, so they see the components but not the
    // children. The user's handlers follow the piece's own.
    ApplyHandlers(object, node, scope);
    if (overrides.node) ApplyHandlers(object, overrides.node, *overrides.scope);

    // The component elements were handled in the loop above; passing true would add them a second
    // time.
    BuildChildren(object, node, scope, false);
    return &object;
}

bool TemplateLoader::Build::IsComponentElement(const pugi::xml_node& node) const {
    std::string_view tag = node.name();
    if (tag == "Object" || tag == "Use" || tag == "Slot" || tag == "Template") return false;
    if (ComponentRegistry::Instance().FindShortcut(tag)) return false;
    return true;  // a component, or an unknown tag reported as one
}

// Builds child objects in document order. `components` tells whether component elements are added
// here too or have been dealt with by the caller.
void TemplateLoader::Build::BuildChildren(GameObject& object, const pugi::xml_node& node, const Scope& scope,
                                          bool components) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string_view tag = child.name();
        if (tag == "Template") continue;  // built only when a field's owner asks
        if (tag == "Object") {
            BuildObject(child, &object, scope, nullptr, {}, {});
        } else if (tag == "Use") {
            BuildUse(child, &object, scope);
        } else if (tag == "Slot") {
            // Slot content was written in the user's file, so it is read with the user's scope and
            // parameters. Components in it land on the object that holds the `<Slot>`, then
            // objects become its children. A `<Slot>` within that content refers to the user's own
            // slot, which passes content through several pieces. With no user the element builds
            // nothing.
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

void TemplateLoader::Build::AddComponentElement(GameObject& object, const pugi::xml_node& node, const Scope& scope,
                                                const Style* objectStyle, bool& objectStyleUsed) {
    std::string_view tag = node.name();
    // `<Component type="...">` goes through Value like other attributes, so a piece can take the
    // component type as a parameter, which a tag name cannot do.
    bool generic = tag == "Component";
    std::string typeName = generic ? Value(node.attribute("type"), scope) : std::string(tag);
    const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
    if (!type) {
        Report(scope, node, fmt::format("unknown component '{}'", typeName));
        return;
    }
    Component& component = type->add(object);
    // Later steps overwrite earlier ones: the object's style, then the element's own style, then
    // its attributes. Marking the object's style as used keeps it from a second component of the
    // same type.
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
        // Loader names are not skipped here as they are for shortcuts: "scale" on a component
        // element is taken as a field of that component.
        if (name == "style" || (generic && name == "type")) continue;
        SetField(component, *type, name, Value(attribute, scope), scope, node);
    }
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (const ListInfo* list = type->List(child.name()))
            FillList(component, *type, *list, {}, type->name, child, scope);
        else
            Report(scope, child, fmt::format("component {} has no list '{}'", type->name, child.name()));
    }
}

// Fills one list from its `<Item>` elements and calls itself for lists inside items. `path` holds
// the list and index steps from the component down to the owner, and is empty when the list
// belongs to the component itself.
void TemplateLoader::Build::FillList(Component& component, const ComponentType& type, const ListInfo& list,
                                     const ItemPath& path, const std::string& label, const pugi::xml_node& node,
                                     const Scope& scope) {
    void* owner = Reach(component, type, path);
    if (!owner) return;
    // The element replaces what the list held, be it defaults or values from a style, so a second
    // element for the same list discards the items of the first.
    list.clear(owner);
    std::size_t index = 0;
    for (pugi::xml_node item : node.children()) {
        if (item.type() != pugi::node_element) continue;
        if (std::string_view(item.name()) != "Item") {
            Report(scope, item, fmt::format("{}.{} holds <Item> elements, not <{}>", label, list.name, item.name()));
            continue;
        }
        // The owner is looked up from the path for each item, and Fill receives the path too. A
        // growing vector can move its items, so a raw item address would not stay good.
        owner = Reach(component, type, path);
        if (!owner || !list.append(owner)) return;
        ItemPath itemPath = path;
        // The index equals the new item's position, because the list was cleared and gains one
        // entry per `<Item>`. The third item of a list `rows` gets index 2 and the label ending in
        // "rows[2]".
        itemPath.push_back({&list, index});
        std::string itemLabel = fmt::format("{}.{}[{}]", label, list.name, index);
        const RecordShape& shape = list.item();
        for (pugi::xml_attribute attribute : item.attributes()) {
            const FieldInfo* info = shape.Field(attribute.name());
            if (!info) {
                Report(scope, item, fmt::format("{} has no field '{}'", itemLabel, attribute.name()));
                continue;
            }
            Fill(component, type, *info, Value(attribute, scope), scope.file->File(),
                 scope.file->LineOf(item.offset_debug()), itemPath, itemLabel, &scope);
        }
        for (pugi::xml_node inner : item.children()) {
            if (inner.type() != pugi::node_element) continue;
            if (const ListInfo* nested = shape.List(inner.name()))
                FillList(component, type, *nested, itemPath, itemLabel, inner, scope);
            else
                Report(scope, inner, fmt::format("{} has no list '{}'", itemLabel, inner.name()));
        }
        // Counts items that were appended, also when some of their fields failed; elements skipped
        // above must not advance it.
        ++index;
    }
}

GameObject* TemplateLoader::Build::BuildUse(const pugi::xml_node& node, GameObject* parent, const Scope& scope) {
    std::string name = Value(node.attribute("template"), scope);
    if (name.empty()) {
        Report(scope, node, "<Use> without a template");
        return nullptr;
    }
    // The top file has depth 0 and each piece adds one, so with a limit of 16 an element in a
    // piece at depth 16 can use no further piece.
    if (scope.depth >= kDeepestPiece) {
        Report(scope, node, fmt::format("pieces nest too deep at '{}'; does a piece use itself?", name));
        return nullptr;
    }
    // The piece comes from the using file's package, else a shared one.
    std::shared_ptr<const XmlAsset> file;
    AssetPackage* from = nullptr;
    std::string reason;
    // The search starts at the package of the file that holds this `<Use>`, which for a shared
    // piece differs from the package the load began with.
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
        // `reason` is empty when no package has the name; otherwise it says why the file that was
        // found could not be read.
        Report(scope, node, reason.empty() ? fmt::format("unknown template '{}'", name) : reason);
        return nullptr;
    }
    // The scopes of the pieces being built form a stack through their users.
    for (const Scope* user = &scope; user; user = user->slotScope)
        if (user->file == file) {
            // Catches A using B using A, since the chain from B leads back to A. A `<Use>` in slot
            // content starts from its user's scope, so a panel may be placed inside the slot of
            // another panel of the same piece.
            Report(scope, node, fmt::format("piece '{}' uses itself", name));
            return nullptr;
        }
    auto params = std::make_unique<TemplateParams>();
    for (pugi::xml_attribute attribute : node.attributes()) {
        std::string_view key = attribute.name();
        // Attributes such as name, position or style act on the piece's root through the
        // overrides, so they are not parameters. Values are expanded with the user's scope first,
        // which lets a piece pass its own parameters on.
        if (key != "template" && !IsLoaderAttribute(key))
            params->insert_or_assign(std::string(key), Value(attribute, scope));
    }
    // The piece points at its user's scope by address; that is valid because the user's call is
    // still running while the piece is built.
    Scope piece{file, from, params.get(), node, &scope, scope.depth + 1};
    GameObject* root = BuildRoot(file->Document().document_element(), parent, piece, {node, &scope}, name);
    // The scope held a bare pointer to this map. Moving the unique_ptr leaves the map at the same
    // address, and m_params keeps it alive after this call returns.
    m_params.push_back(std::move(params));
    return root;
}

void TemplateLoader::Build::ApplyHandlers(GameObject& object, const pugi::xml_node& node, const Scope& scope) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        std::string_view name = attribute.name();
        if (IsObjectAttribute(name)) continue;
        const AttributeHandler* handler = AttributeHandlers::Instance().Find(name);
        // Names without a handler are passed over silently, as they are fields, parameters or
        // unknown attributes that are dealt with elsewhere.
        if (!handler) continue;
        std::string error;
        bool applied = false;
        try {
            applied = (*handler)(object, Value(attribute, scope), error);
        } catch (const std::exception& failure) {
            // An exception derived from std::exception becomes an issue at this element, so one
            // failing handler does not end the build.
            error = failure.what();
        }
        if (!applied) Report(scope, node, fmt::format("{}: {}", name, error.empty() ? "not applied" : error));
    }
}

void TemplateLoader::Build::SetField(Component& component, const ComponentType& type, std::string_view field,
                                     std::string text, const Scope& scope, const pugi::xml_node& node) {
    const FieldInfo* info = type.Field(field);
    if (!info) {
        Report(scope, node, fmt::format("component {} has no field '{}'", type.name, field));
        return;
    }
    // The empty path addresses the component itself. The text has already had its parameters
    // replaced by the caller.
    Fill(component, type, *info, std::move(text), scope.file->File(), scope.file->LineOf(node.offset_debug()), {},
         type.name, &scope);
}

}  // namespace engine
