// Refuses nicknames that contain a prohibited word.

#include "data/prohibited_word_checker.h"

#include "base/json_value.h"
#include "base/utf8.h"
#include "data/client_local_chart_manager.h"

namespace Varnholt {

void ProhibitedWordChecker::Init() { AddWords(ClientLocalChartManager::ReadJsonData(kFile), kFile); }

void ProhibitedWordChecker::AddWords(std::string_view text, std::string_view file) {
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
        ProhibitedWordList.push_back(base::CaseFoldUtf8(cell->CellText()));
    }
}

bool ProhibitedWordChecker::CheckProhibitedWord(std::string_view checkstring) const {
    std::string folded = base::CaseFoldUtf8(checkstring);
    for (const std::string& word : ProhibitedWordList)
        if (folded.find(word) != std::string::npos) return false;
    return true;
}

}  // namespace Varnholt
