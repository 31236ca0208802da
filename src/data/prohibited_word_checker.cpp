// Refuses nicknames that contain a prohibited word.

#include "data/prohibited_word_checker.h"

#include "data/client_local_chart_manager.h"

namespace Varnholt {

// Feeds the shipped word file to the word list when the singleton starts. Later additions go into
// the same list, which also does the matching for each check.
void ProhibitedWordChecker::Init() { AddWords(ClientLocalChartManager::ReadJsonData(kFile), kFile); }

void ProhibitedWordChecker::AddWords(std::string_view text, std::string_view file) {
    ProhibitedWordList.AddWords(text, file);
}

bool ProhibitedWordChecker::CheckProhibitedWord(std::string_view checkstring) const {
    return ProhibitedWordList.Allows(checkstring);
}

}  // namespace Varnholt
