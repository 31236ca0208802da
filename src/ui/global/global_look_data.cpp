// Reading the shared look rows from template text.

#include "ui/global/global_look_data.h"

#include <fmt/format.h>

#include <vector>

#include "engine/templates/field_context.h"
#include "engine/templates/field_parser.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt {
namespace {

// Turns the template text of the look rows into typed fields, and puts a tab look onto a tab's
// image and label. Both row parsers split their text here at spaces, check the word count and
// leave each word to the engine's field parser. The words are views into the given text, so they
// are valid only as long as it is.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    // Runs one step past the end, so that the last word is closed as if a space followed it.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ') continue;
        // Skips empty runs: "Fire  Element_Fire" with two spaces still gives two words.
        if (i > start) words.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return words;
}

}  // namespace

bool GradeColorData::ParseTemplateField(std::string_view text, engine::FieldContext& context, std::string& error) {
    std::vector<std::string_view> words = Words(text);
    if (words.size() != 3) {
        error = fmt::format("a rarity colour is 'RARITY STATRARITY #RRGGBBAA', not '{}'", text);
        return false;
    }
    // Stops at the first word that fails, so words read before it have already changed the row
    // when false comes back.
    return engine::ParseFieldValue(words[0], SkillGradeType, context, error) &&
           engine::ParseFieldValue(words[1], PlayerGradeStatRarity, context, error) &&
           engine::ParseFieldValue(words[2], GradeColor, context, error);
}

bool ElementResource::ParseTemplateField(std::string_view text, engine::FieldContext& context, std::string& error) {
    std::vector<std::string_view> words = Words(text);
    if (words.size() != 2) {
        error = fmt::format("an element sprite is 'ELEMENT SPRITE', not '{}'", text);
        return false;
    }
    return engine::ParseFieldValue(words[0], elementType, context, error) &&
           engine::ParseFieldValue(words[1], elementSprite, context, error);
}

void ChangeTabBtnColorData::Apply(engine::Image* background, engine::Label* label, bool selected) const {
    const engine::Sprite& sprite = selected ? m_btnClickSprite : m_btnReleaseSprite;
    const std::string& style = selected ? m_btnClickMat : m_btnReleaseMat;
    if (background) {
        if (sprite) background->SetSprite(sprite);
        // Set even when the sprite is empty, so a tab can differ by colour alone.
        background->SetColour(selected ? m_btnClickColor : m_btnReleaseColor);
    }
    if (label && !style.empty()) label->SetLook(style);  // an unknown style is logged by the label
}

}  // namespace Varnholt
