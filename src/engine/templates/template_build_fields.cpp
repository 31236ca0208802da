// Sets what a template's elements say on objects and components: object attributes, styles and fields.

#include "engine/templates/template_build.h"

#include <fmt/format.h>

#include <exception>
#include <pugixml.hpp>

#include "engine/templates/field_parser.h"

namespace engine {

// Turns the text of attributes and styles into state on live objects and components. Object
// attributes go straight to the object's setters, while component fields pass through Fill, which
// either calls Set at once or queues the field until ResolveReferences. Set stores the owning
// object, file, line and scope in members before it calls the field's setter, because the setter
// receives this build as its context and its lookups and notes read those members. A value that
// cannot be used becomes an issue and the work goes on.
std::optional<Sprite> TemplateLoader::Build::FindSprite(std::string_view name, std::string& error) {
    for (AssetPackage* package : m_packages) {
        std::string reason;
        if (std::optional<Sprite> sprite = package->FindSprite(name, reason)) return sprite;
    }
    std::vector<std::string> names;
    for (AssetPackage* package : m_packages) names.push_back(package->Name());
    error = fmt::format("unknown sprite '{}' (looked in {})", name, fmt::join(names, ", "));
    return std::nullopt;
}

GameObject* TemplateLoader::Build::FindObject(std::string_view path, std::string& error) {
    // Paths start at the object whose component is being set, so this needs m_object, which is
    // null until the first Set. A "." names that object itself.
    GameObject* found = path == "." ? m_object : m_object->Find(path);
    if (!found) error = fmt::format("no object '{}' under '{}'", path, m_object->Name());
    return found;
}

// Files the message under the place Set stored last, so a setter can warn without knowing where
// its text was written.
void TemplateLoader::Build::Note(std::string message) { m_issues.push_back({m_file, m_line, std::move(message)}); }

void* TemplateLoader::Build::Reach(Component& component, const ComponentType& type, const ItemPath& path) {
    void* owner = type.self(component);
    // Each step turns the current record into the owner of the next list: a path of (A, 2), (B, 0)
    // ends at item 0 of list B inside item 2 of list A. An empty path yields the component's own
    // record, and a null on the way ends the walk with null.
    for (const auto& [list, index] : path) {
        if (!owner) break;
        owner = list->at(owner, index);
    }
    return owner;
}

// A missing attribute leaves the object's present value alone, and a bad one is reported without
// stopping those after it.
void TemplateLoader::Build::ApplyObjectAttributes(GameObject& object, const pugi::xml_node& node, const Scope& scope) {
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
        // A lone number has to be tried first, since ReadVector is called here without `single`
        // and would refuse it. So 2 scales by (2, 2, 2), while 2 and 3 give (2, 3, 1).
        if (field::ParseFloats(text, &uniform, 1, ignored))
            transform.SetLocalScale(glm::vec3(uniform));
        else if (auto value = ReadVector(text, 1.0f, false, error))
            transform.SetLocalScale(*value);
        else
            Report(scope, node, fmt::format("scale: {}", error));
    }
}

std::optional<glm::vec3> TemplateLoader::Build::ReadVector(std::string_view text, float fill, bool single,
                                                           std::string& error) {
    glm::vec3 value(fill);
    std::string ignored;
    // With `single`, 90 becomes (0, 0, 90).
    if (single && field::ParseFloats(text, &value.z, 1, ignored)) return glm::vec3(0, 0, value.z);
    // Writing three floats from &value.x relies on glm::vec3 keeping x, y and z side by side.
    if (field::ParseFloats(text, &value.x, 3, ignored)) return value;
    // The result is put together again with `fill`, so it does not depend on what the failed
    // three-number attempt left in z.
    if (field::ParseFloats(text, &value.x, 2, error)) return glm::vec3(value.x, value.y, fill);
    error = fmt::format("'{}' should be {}two or three numbers", text, single ? "one, " : "");
    return std::nullopt;
}

const Style* TemplateLoader::Build::FindStyle(const std::string& name, const Scope& scope, const pugi::xml_node& node) {
    const Style* style = m_loader.m_theme.Find(name);
    if (!style) Report(scope, node, fmt::format("unknown style '{}'", name));
    return style;
}

void TemplateLoader::Build::ApplyStyle(Component& component, const ComponentType& type, const Style& style) {
    for (const auto& [field, text] : style.values) {
        const FieldInfo* info = type.Field(field);
        if (!info) continue;  // reported when the theme was read
        // The empty path means a style reaches only the component's own fields, not the items of
        // its lists. There is no scope because the text comes from the theme, whose file and line
        // any issue will show.
        Fill(component, type, *info, text, style.file, style.line, {}, type.name, nullptr);
    }
}

void TemplateLoader::Build::Fill(Component& component, const ComponentType& type, const FieldInfo& info,
                                 std::string text, const std::string& file, int line, const ItemPath& path,
                                 const std::string& label, const Scope* scope) {
    if (info.late) {
        // The Ref lets a component that dies before the end be skipped, and the path is kept
        // instead of a record pointer so that the item is looked up afresh. The scope is not kept,
        // so late fields are set without one.
        m_late.push_back({Ref<Component>(&component), &type, &info, path, label, std::move(text), file, line});
        return;
    }
    Set(component, type, info, text, file, line, path, label, scope);
}

void TemplateLoader::Build::Set(Component& component, const ComponentType& type, const FieldInfo& info,
                                const std::string& text, const std::string& file, int line, const ItemPath& path,
                                const std::string& label, const Scope* scope) {
    m_object = &component.Owner();
    m_file = file;
    m_line = line;
    m_scope = scope;
    std::string error;
    bool set = false;
    try {
        // Setters may throw; the exception becomes this field's error and the remaining fields are
        // still set.
        if (void* owner = Reach(component, type, path))
            set = info.set(owner, text, *this, error);
        else
            error = "its list item is gone";
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    // Reached after an exception too, so m_scope does not keep pointing at a scope that may end
    // once the caller returns.
    m_scope = nullptr;
    if (!set) m_issues.push_back({file, line, fmt::format("{}.{}: {}", label, info.name, error)});
}

void TemplateLoader::Build::ResolveReferences() {
    // Runs in queue order, so of two texts queued for one field the later one is set last. The
    // loop walks m_late itself, so a setter called from here must not queue more fields.
    for (const Late& late : m_late)
        if (Component* component = late.component.GetIfAlive())
            Set(*component, *late.type, *late.field, late.text, late.file, late.line, late.path, late.label, nullptr);
    m_late.clear();
}

}  // namespace engine
