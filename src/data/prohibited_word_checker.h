#pragma once
// Refuses nicknames that contain a prohibited word, whatever their case or character width. The words
// ship with the game and are read on first use.

#include <string>
#include <string_view>
#include <vector>

#include "app/singletons/mono_singleton.h"
#include "player/rules/prohibited_words.h"

namespace Varnholt {

class ProhibitedWordChecker : public MonoSingleton<ProhibitedWordChecker> {
public:
    static constexpr std::string_view kFile = "ProhibitedWord.json";

    /// True when the text contains none of the words.
    bool CheckProhibitedWord(std::string_view checkstring) const;

    /// Adds the words of a JSON array of rows; `file` names it in log lines.
    void AddWords(std::string_view text, std::string_view file);
    const std::vector<std::string>& Words() const { return ProhibitedWordList.Words(); }

protected:
    void Init() override;

private:
    /// The same reading of the word table as the server's name rules.
    ProhibitedWords ProhibitedWordList;
};

}  // namespace Varnholt
