// Turns a label's UTF-8 text into code points, each with its colour from the colour markup.
#include "engine/render/text_markup.h"

#include "base/utf8.h"

#include <optional>

namespace engine {
namespace {

// Splits UTF-8 text into code points with a colour beside each, and decides where a line may
// break. ParseMarkup walks the bytes once with a stack of open colours: ColourTag reads an opening
// tag through Hex, whose -1 marks a character that is no hex digit, and a closing tag pops the
// stack. Both output vectors grow together, so one index serves for both.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The colour of a `<#...>` tag at the start of `s`, and the tag's length.
std::optional<std::pair<glm::vec4, size_t>> ColourTag(std::string_view s) {
    // Six digits leave alpha at 1: FF8000 gives red 1, green 128/255 and blue 0, in a tag of 9
    // characters.
    for (size_t digits : {size_t(8), size_t(6)}) {
        if (s.size() < digits + 3 || s[0] != '<' || s[1] != '#' || s[digits + 2] != '>') continue;
        glm::vec4 colour{1.0f};
        bool ok = true;
        for (size_t k = 0; k < digits / 2 && ok; ++k) {
            int hi = Hex(s[2 + 2 * k]), lo = Hex(s[3 + 2 * k]);
            ok = hi >= 0 && lo >= 0;
            colour[int(k)] = float(hi * 16 + lo) / 255.0f;
        }
        if (ok) return std::pair{colour, digits + 3};
    }
    return std::nullopt;
}

constexpr std::string_view kClose = "</color>";

}  // namespace

bool ParseMarkup(std::string_view text, bool literal, glm::vec4 colour, std::vector<char32_t>& codes,
                 std::vector<glm::vec4>& colours) {
    codes.clear();
    colours.clear();
    std::vector<glm::vec4> stack;
    const bool valid = base::IsValidUtf8(text);
    size_t i = 0;
    while (i < text.size()) {
        if (!literal && text[i] == '<') {
            std::string_view rest = text.substr(i);
            // With no tag open, the closing tag is shown as written.
            if (rest.starts_with(kClose) && !stack.empty()) {
                stack.pop_back();
                i += kClose.size();
                continue;
            }
            if (auto tag = ColourTag(rest)) {
                // Tags nest: green inside red gives red again once green is closed.
                stack.push_back(tag->first);
                i += tag->second;
                continue;
            }
        }
        char32_t code = 0;
        i += base::DecodeUtf8(text, i, code);
        // Dropping it turns a CR LF pair into one newline.
        if (code == '\r') continue;
        // A tab becomes one space, a place where LayOut can break.
        codes.push_back(code == U'\t' ? U' ' : code);
        colours.push_back(stack.empty() ? colour : stack.back());
    }
    return valid;
}

std::string EncodeUtf8(const std::vector<char32_t>& codes) {
    std::string out;
    out.reserve(codes.size());
    for (char32_t c : codes) base::AppendUtf8(out, c);
    return out;
}

bool IsCjk(char32_t c) {
    // Hangul syllables (U+AC00 to U+D7A3) lie outside these ranges, so Korean text breaks at its
    // spaces.
    return (c >= 0x2E80 && c <= 0x312F) ||  // radicals, CJK punctuation, kana, bopomofo
           (c >= 0x3190 && c <= 0x9FFF) ||  // kanbun to unified ideographs (Hangul jamo are below)
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||  // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

bool IsClosingPunctuation(char32_t c) {
    // Small kana and the long-vowel mark are listed too, which keeps them from beginning a line.
    static constexpr std::u32string_view kClosing =
        U",.!?:;%)]}"
        U"»、。，．！？：；）］｝」』】〕〉》〗〙〛・ー…‥ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ’”";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool IsOpeningPunctuation(char32_t c) {
    static constexpr std::u32string_view kOpening = U"([{«（［｛「『【〔〈《〖〘〚‘“";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // Checked first, so a break between 本 and 。 is refused though both are CJK; two Latin letters
    // fail the last test and leave breaks to spaces.
    if (IsClosingPunctuation(after) || IsOpeningPunctuation(before)) return false;
    return IsCjk(before) || IsCjk(after);
}

}  // namespace engine
