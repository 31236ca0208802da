#pragma once
// The words no nickname may contain, folded to one case and width, read from the shipped word table.
// The client's checker and the server's name rules both use it, so a name is judged the same on each side.

#include <string>
#include <string_view>
#include <vector>

namespace Varnholt {

class ProhibitedWords {
public:
    /// Adds the words of a JSON array of rows with a `ForbiddenWord` cell; `file` names it in log lines.
    void AddWords(std::string_view text, std::string_view file);
    /// True when the text contains none of the words, whatever its case or character width.
    bool Allows(std::string_view text) const;
    const std::vector<std::string>& Words() const { return m_words; }

private:
    std::vector<std::string> m_words;  // folded, in file order
};

/// Whether a nickname may be taken, apart from uniqueness: 2 to 12 UTF-16 units, valid UTF-8, no markup
/// or control characters, no prohibited word.
enum class NameFault { None, Length, Markup, Prohibited };
NameFault CheckNickname(std::string_view name, const ProhibitedWords& words);

}  // namespace Varnholt
