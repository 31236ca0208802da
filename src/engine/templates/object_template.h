#pragma once
// A template named by a field, to be built as often as needed (the rows of a list, the items of a
// pool): the file it is in, kept alive, and which description of that file it is. Each instance is
// built afresh from the description, never copied from a live object.
//
//   <Object name="List">
//     <RowList m_row="Row"/>                    a template of the using file's package (or a shared one)
//     <RowList m_row="UI/Common:Row"/>          a template of another package
//     <Template name="Row"><Object>...</Object></Template>   a block of this file, found first
//   </Object>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class FieldContext;
class XmlAsset;

class ObjectTemplate {
public:
    ObjectTemplate() = default;
    /// `package` is the package key; `name` the asset, or the block's name when `block` is set.
    ObjectTemplate(std::string package, std::string name, bool block, std::shared_ptr<const XmlAsset> file);

    bool Empty() const { return !m_file; }
    explicit operator bool() const { return !Empty(); }
    const std::string& Package() const { return m_package; }
    const std::string& Name() const { return m_name; }
    /// A `<Template>` block inside a file, rather than a file of its own.
    bool IsBlock() const { return m_block; }
    const std::shared_ptr<const XmlAsset>& File() const { return m_file; }
    /// "package:Name" for messages.
    std::string Describe() const;

    /// Empty text names no template.
    bool ParseTemplateField(std::string_view text, FieldContext& context, std::string& error);

    friend bool operator==(const ObjectTemplate& a, const ObjectTemplate& b) {
        return a.m_file == b.m_file && a.m_name == b.m_name && a.m_block == b.m_block;
    }

private:
    std::string m_package;
    std::string m_name;
    bool m_block = false;
    std::shared_ptr<const XmlAsset> m_file;
};

}  // namespace engine
