// A template named by a field.

#include "engine/templates/object_template.h"

#include <fmt/format.h>

#include "engine/templates/field_context.h"

namespace engine {

// Holds which description a field names, and fills that from field text through the context's
// template lookup.
ObjectTemplate::ObjectTemplate(std::string package, std::string name, bool block, std::shared_ptr<const XmlAsset> file)
    : m_package(std::move(package)), m_name(std::move(name)), m_block(block), m_file(std::move(file)) {}

std::string ObjectTemplate::Describe() const {
    if (Empty()) return "no template";
    return fmt::format("{}:{}", m_package, m_name);
}

bool ObjectTemplate::ParseTemplateField(std::string_view text, FieldContext& context, std::string& error) {
    if (text.empty()) {
        *this = ObjectTemplate{};
        return true;
    }
    // The lookup fills a local object, so a name that is not found leaves the previous template in
    // place.
    ObjectTemplate found;
    if (!context.FindTemplate(text, found, error)) return false;
    *this = std::move(found);
    return true;
}

}  // namespace engine
