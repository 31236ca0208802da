#pragma once
// Turns a label's UTF-8 text into code points, each with its colour from the colour markup.

#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Reads `<#RRGGBBAA>` or `<#RRGGBB>` ... `</color>` (nested) unless `literal`. Anything else, including a
/// malformed tag, is text. Invalid UTF-8 becomes U+FFFD; returns false when there was any.
bool ParseMarkup(std::string_view text, bool literal, glm::vec4 colour, std::vector<char32_t>& codes,
                 std::vector<glm::vec4>& colours);

/// The code points as UTF-8.
std::string EncodeUtf8(const std::vector<char32_t>& codes);

/// Line breaking: Latin and Hangul break at spaces, Chinese and Japanese between characters, and no line
/// starts with closing punctuation or ends with opening punctuation.
bool IsCjk(char32_t c);
bool IsClosingPunctuation(char32_t c);
bool IsOpeningPunctuation(char32_t c);
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine
