// An XML asset parsed once, with what is needed to name a place in it: its file and line numbers.

#include "engine/assets/xml_asset.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

namespace engine {

// Constructor and destructor are defined here because the header only declares pugi::xml_document,
// and the unique_ptr needs the full type to delete it.
XmlAsset::XmlAsset() = default;
XmlAsset::~XmlAsset() = default;

std::shared_ptr<const XmlAsset> XmlAsset::Parse(std::string file, std::string text, std::string& error) {
    std::shared_ptr<XmlAsset> asset(new XmlAsset());
    asset->m_file = std::move(file);
    asset->m_text = std::move(text);
    // The table is filled before parsing because the message for malformed XML already needs
    // LineOf. For "a\nb" it holds 0 and 2.
    asset->m_lineStarts.push_back(0);
    for (std::size_t i = 0; i < asset->m_text.size(); ++i)
        if (asset->m_text[i] == '\n') asset->m_lineStarts.push_back(i + 1);
    asset->m_document = std::make_unique<pugi::xml_document>();
    // The extra flag keeps whitespace that is an element's only content, as in <a> </a>, which the
    // default flags drop.
    pugi::xml_parse_result result = asset->m_document->load_buffer(asset->m_text.data(), asset->m_text.size(),
                                                                   pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        error =
            fmt::format("{}:{}: malformed XML: {}", asset->m_file, asset->LineOf(result.offset), result.description());
        return nullptr;
    }
    if (!asset->m_document->document_element()) {
        error = fmt::format("{}:1: malformed XML: no root element", asset->m_file);
        return nullptr;
    }
    return asset;
}

int XmlAsset::LineOf(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), static_cast<std::size_t>(offset));
    return static_cast<int>(after - m_lineStarts.begin());
}

}  // namespace engine
