#pragma once
// The named styles of a theme file: each a set of default field values for one component type,
// applied before an element's own attributes.
//
//   <Theme>
//     <Style name="heading" component="Label" size="32" bold="true" colour="#FFE9A8FF"/>
//   </Theme>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/xml_asset.h"
#include "engine/templates/template_issue.h"

namespace engine {

struct Style {
    std::string name;
    std::string component;
    std::vector<std::pair<std::string, std::string>> values;  ///< field name, text, in file order
    std::string file;
    int line = 0;
};

class Theme {
public:
    /// Reads every style of a theme document; unknown components and fields, duplicates and a wrong
    /// root are added to `issues`. Later styles of the same name replace earlier ones.
    void Load(const XmlAsset& asset, std::vector<TemplateIssue>& issues);
    void Clear() { m_styles.clear(); }

    const Style* Find(std::string_view name) const;
    std::size_t Size() const { return m_styles.size(); }

private:
    std::map<std::string, Style, std::less<>> m_styles;
};

}  // namespace engine
