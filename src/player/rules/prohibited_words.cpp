// The words no nickname may contain.

#include "player/rules/prohibited_words.h"

#include "base/json_value.h"
#include "base/log.h"
#include "base/utf8.h"

namespace Varnholt {

void ProhibitedWords::AddWords(std::string_view text, std::string_view file) {
    if (text.empty()) {
        base::Error("The prohibited words {} are empty; every name passes", file);
        return;
    }
    std::optional<base::JsonValue> document = base::JsonValue::Parse(text, file);
    if (!document) return;
    base::JsonReader rows = document->Reader();
    if (!rows.IsArray()) {
        base::Error("The prohibited words {} are not an array of rows", file);
        return;
    }
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        std::optional<base::JsonReader> cell = rows.At(i).Member("ForbiddenWord");
        if (!cell || cell->IsNull() || cell->IsObject() || cell->IsArray()) {
            base::Error("{}: row {} has no ForbiddenWord", file, i);
            continue;
        }
        // Folding also maps full-width letters to plain ones, so "ＡＤＭＩＮ" is caught as "admin".
        // An empty word is kept as the client reads it: it is found in every name, so none passes.
        m_words.push_back(base::CaseFoldUtf8(cell->CellText()));
    }
}

bool ProhibitedWords::Allows(std::string_view text) const {
    std::string folded = base::CaseFoldUtf8(text);
    for (const std::string& word : m_words)
        if (folded.find(word) != std::string::npos) return false;
    return true;
}

NameFault CheckNickname(std::string_view name, const ProhibitedWords& words) {
    if (!base::IsValidUtf8(name)) return NameFault::Markup;
    std::size_t units = base::Utf16Length(name);
    if (units < 2 || units > 12) return NameFault::Length;
    for (std::size_t offset = 0; offset < name.size();) {
        char32_t c = 0;
        std::size_t length = base::DecodeUtf8(name, offset, c);
        if (length == 0) return NameFault::Markup;
        offset += length;
        // Labels read "<...>" as colour markup; control and format characters hide or reorder text.
        if (c == '<' || c == '>' || c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
            (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF)
            return NameFault::Markup;
    }
    if (name.front() == ' ' || name.back() == ' ') return NameFault::Markup;
    if (!words.Allows(name)) return NameFault::Prohibited;
    return NameFault::None;
}

}  // namespace Varnholt
