// The named styles of a theme file.

#include "engine/templates/theme.h"

#include <fmt/format.h>

#include <pugixml.hpp>

#include "engine/templates/component_registry.h"

namespace engine {

// Reads a theme's styles into a map by name, which Find searches afterwards. A wrong root ends the
// read, while a faulty style is reported with its file and line and skipped, so the others still
// load. Values are kept as text: only the component and field names are checked here. Loading does
// not clear the map, so styles from an earlier call stay until replaced or cleared.
void Theme::Load(const XmlAsset& asset, std::vector<TemplateIssue>& issues) {
    auto report = [&](const pugi::xml_node& node, std::string message) {
        issues.push_back({asset.File(), asset.LineOf(node.offset_debug()), std::move(message)});
    };
    pugi::xml_node root = asset.Document().document_element();
    if (std::string_view(root.name()) != "Theme") {
        report(root, fmt::format("a theme's root is <Theme>, not <{}>", root.name()));
        return;
    }
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        if (std::string_view(node.name()) != "Style") {
            report(node, fmt::format("unknown element <{}> in a theme", node.name()));
            continue;
        }
        Style style{node.attribute("name").value(),
                    node.attribute("component").value(),
                    {},
                    asset.File(),
                    asset.LineOf(node.offset_debug())};
        if (style.name.empty()) {
            report(node, "a style without a name");
            continue;
        }
        const ComponentType* type = ComponentRegistry::Instance().Find(style.component);
        if (!type) {
            report(node, fmt::format("style '{}': unknown component '{}'", style.name, style.component));
            continue;
        }
        for (pugi::xml_attribute attribute : node.attributes()) {
            std::string_view name = attribute.name();
            if (name == "name" || name == "component") continue;
            // Drops only this value. A Label style with size="32" and a misspelt second field
            // still enters the map with its size.
            if (!type->Field(name)) {
                report(node, fmt::format("style '{}': component {} has no field '{}'", style.name, type->name, name));
                continue;
            }
            style.values.emplace_back(name, attribute.value());
        }
        // Reported but not skipped: the later style wins. A name left by an earlier Load counts as
        // a duplicate too.
        if (m_styles.contains(style.name)) report(node, fmt::format("style '{}' is given twice", style.name));
        // The key is copied out first because the whole style, its name included, is moved in the
        // same call.
        std::string name = style.name;
        m_styles.insert_or_assign(std::move(name), std::move(style));
    }
}

// Null for an unknown name. The pointer leads into the map, so it must not be kept across Clear.
const Style* Theme::Find(std::string_view name) const {
    auto found = m_styles.find(name);
    return found == m_styles.end() ? nullptr : &found->second;
}

}  // namespace engine
