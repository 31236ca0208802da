#pragma once
// One instantiation of a template: the packages it reads, the issues it finds and the references it fills last.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_context.h"
#include "engine/templates/template_loader.h"
#include "engine/templates/theme.h"

namespace pugi {
class xml_attribute;
class xml_node;
}  // namespace pugi

namespace engine {

class TemplateLoader::Build : public FieldContext {
public:
    Build(TemplateLoader& loader, std::vector<TemplateIssue>& issues) : m_loader(loader), m_issues(issues) {}

    /// Where an element is read: its file, the parameters of its piece and what fills its piece's slot.
    struct Scope;
    /// Attributes that a `<Use>` puts on its piece's root, read in the using file.
    struct Overrides;

    /// The way from a component to an item of its lists, list by list.
    using ItemPath = std::vector<std::pair<const ListInfo*, std::size_t>>;

    GameObject* Run(std::string_view package, std::string_view name, GameObject* parent, const TemplateParams& params);
    /// Builds a template that a field named, from the file it was found in.
    GameObject* Run(const ObjectTemplate& description, GameObject* parent, const TemplateParams& params);

    // FieldContext
    bool FindTemplate(std::string_view name, ObjectTemplate& out, std::string& error) override;
    std::optional<Sprite> FindSprite(std::string_view name, std::string& error) override;
    std::shared_ptr<const std::vector<std::byte>> FindAsset(std::string_view name, std::string& error) override;
    GameObject* FindObject(std::string_view path, std::string& error) override;
    void Note(std::string message) override;

private:
    /// The package of what is built, then the shared ones; null (with an issue) when it cannot open.
    AssetPackage* OpenPackages(std::string_view package, std::string_view name);

    struct Late {
        Ref<Component> component;
        const ComponentType* type = nullptr;
        const FieldInfo* field = nullptr;
        ItemPath path;
        std::string label;
        std::string text;
        std::string file;
        int line = 0;
    };

    void Report(const Scope& scope, const pugi::xml_node& node, std::string message);
    /// An attribute's value with the piece's `{name}` parameters put in.
    static std::string Value(const pugi::xml_attribute& attribute, const Scope& scope);
    /// A template's or piece's root element.
    GameObject* BuildRoot(const pugi::xml_node& node, GameObject* parent, const Scope& scope,
                          const Overrides& overrides, std::string_view defaultName);
    GameObject* BuildObject(const pugi::xml_node& node, GameObject* parent, const Scope& scope,
                            const ComponentType* shortcut, const Overrides& overrides, std::string_view defaultName);
    bool IsComponentElement(const pugi::xml_node& node) const;
    /// The child objects of an element; with `components`, its component elements too (a slot's content).
    void BuildChildren(GameObject& object, const pugi::xml_node& node, const Scope& scope, bool components);
    void AddComponentElement(GameObject& object, const pugi::xml_node& node, const Scope& scope,
                             const Style* objectStyle, bool& objectStyleUsed);
    /// Fills a list of records from `<Item>` elements, each item's attributes being its fields and its
    /// child elements its own lists. Earlier contents (a style's) are replaced.
    void FillList(Component& component, const ComponentType& type, const ListInfo& list, const ItemPath& path,
                  const std::string& label, const pugi::xml_node& node, const Scope& scope);
    /// The record a field is set on: the component, or an item of one of its lists.
    static void* Reach(Component& component, const ComponentType& type, const ItemPath& path);
    GameObject* BuildUse(const pugi::xml_node& node, GameObject* parent, const Scope& scope);
    void ApplyObjectAttributes(GameObject& object, const pugi::xml_node& node, const Scope& scope);
    /// Two or three numbers; the missing third is `fill`. With `single`, one number is the third.
    static std::optional<glm::vec3> ReadVector(std::string_view text, float fill, bool single, std::string& error);
    void ApplyHandlers(GameObject& object, const pugi::xml_node& node, const Scope& scope);
    const Style* FindStyle(const std::string& name, const Scope& scope, const pugi::xml_node& node);
    void ApplyStyle(Component& component, const ComponentType& type, const Style& style);
    void SetField(Component& component, const ComponentType& type, std::string_view field, std::string text,
                  const Scope& scope, const pugi::xml_node& node);
    /// Sets a field now, or once the tree exists for a reference. `label` names the record in messages.
    void Fill(Component& component, const ComponentType& type, const FieldInfo& info, std::string text,
              const std::string& file, int line, const ItemPath& path, const std::string& label, const Scope* scope);
    void Set(Component& component, const ComponentType& type, const FieldInfo& info, const std::string& text,
             const std::string& file, int line, const ItemPath& path, const std::string& label, const Scope* scope);
    void ResolveReferences();

    TemplateLoader& m_loader;
    std::vector<TemplateIssue>& m_issues;
    std::vector<AssetPackage*> m_packages;
    std::vector<Late> m_late;
    std::vector<std::unique_ptr<TemplateParams>> m_params;
    GameObject* m_object = nullptr;
    const Scope* m_scope = nullptr;  ///< where the field being set is written, when it is in a template
    std::string m_file;
    int m_line = 0;
};

}  // namespace engine
