#pragma once
// An XML asset parsed once, with what is needed to name a place in it: its file and line numbers.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace engine {

class XmlAsset {
public:
    /// Parses `text`; `file` names it in messages ("scenes/main/GachaDialog.xml"). On failure returns
    /// null and sets `error` to a message with the file and line of the fault.
    static std::shared_ptr<const XmlAsset> Parse(std::string file, std::string text, std::string& error);
    ~XmlAsset();
    XmlAsset(const XmlAsset&) = delete;
    XmlAsset& operator=(const XmlAsset&) = delete;

    const std::string& File() const { return m_file; }
    const pugi::xml_document& Document() const { return *m_document; }
    /// The 1-based line of a byte offset into the text (pugixml's node offsets).
    int LineOf(std::ptrdiff_t offset) const;

private:
    XmlAsset();
    std::string m_file;
    std::string m_text;
    std::vector<std::size_t> m_lineStarts;
    std::unique_ptr<pugi::xml_document> m_document;
};

}  // namespace engine
