// The Noto Sans CJK face for the current language, regular and bold, at any pixel size.
#include "engine/render/font.h"

#include "base/log.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace engine {
namespace {

/// Every face of the collection covers all five languages; they differ in the shapes of shared characters.
const char* Family(Language language) {
    // Japanese, English and Portuguese leave the switch and share the JP family, so these three
    // differ only in the language that Font remembers.
    switch (language) {
        case Language::Korean: return "Noto Sans CJK KR";
        case Language::TraditionalChinese: return "Noto Sans CJK TC";
        case Language::Japanese:
        case Language::English:
        case Language::Portuguese: break;
    }
    return "Noto Sans CJK JP";
}

// Packs the three values into separate bit fields: a code point fits in 21 bits, a pixel size up
// to 512 in the next 10, and bold takes bit 31. 'A' (65) at 16 pixels in bold gives 65 + 33554432
// + 2147483648 = 2181038145. The size must be clamped beforehand, or it would spill into the bold
// bit.
std::uint64_t MetricsKey(char32_t c, int pixelSize, bool bold) {
    return std::uint64_t(c) | std::uint64_t(pixelSize) << 21 | std::uint64_t(bold) << 31;
}

}  // namespace

// The match is exact and case-sensitive: "EN" gives nothing.
std::optional<Language> ParseLanguage(std::string_view code) {
    if (code == "en") return Language::English;
    if (code == "pt") return Language::Portuguese;
    if (code == "ko") return Language::Korean;
    if (code == "ja") return Language::Japanese;
    if (code == "zhcht") return Language::TraditionalChinese;
    return std::nullopt;
}

std::optional<Font::Location> Font::Find(Language language, bool bold, std::string& error) {
    if (!FcInit()) {
        error = "fontconfig cannot start";
        return std::nullopt;
    }
    const char* family = Family(language);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    // The result code is not consulted; a null match and the family comparison below decide
    // whether the font was found.
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::optional<Location> found;
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    // fontconfig always answers with some font; only the asked-for family will do.
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(matchedFamily)) == family &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // A collection file holds several faces, and the index picks one of them. It stays 0 when
        // the pattern has none. The path is copied into the Location here because `file` points
        // into `match`, which is destroyed below.
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found = Location{reinterpret_cast<const char*>(file), index};
    } else {
        error = fmt::format("The font {}{} is not installed (package fonts-noto-cjk)", family, bold ? " Bold" : "");
    }
    if (match) FcPatternDestroy(match);
    return found;
}

std::unique_ptr<Font> Font::Open(Language language, std::string& error) {
    if (TTF_Init() != 0) {
        error = fmt::format("Cannot start font rendering: {}", TTF_GetError());
        return nullptr;
    }
    // The Font exists only once TTF_Init has succeeded, so the TTF_Quit in its destructor balances
    // that call, also when SetLanguage fails and the object is dropped here.
    std::unique_ptr<Font> font(new Font());
    if (!font->SetLanguage(language, error)) return nullptr;
    return font;
}

Font::~Font() {
    // Faces must be closed while SDL_ttf is still running, hence before TTF_Quit.
    CloseAll();
    TTF_Quit();
}

// Every pointer that Face has handed out is invalid after this, so callers must ask again rather
// than keep one across a language switch. The metrics go too, as they were measured on the old
// faces.
void Font::CloseAll() {
    for (auto& sizes : m_open) {
        for (auto& [size, face] : sizes)
            if (face) TTF_CloseFont(face);
        sizes.clear();
    }
    m_metrics.clear();
}

bool Font::SetLanguage(Language language, std::string& error) {
    // The generation is 0 until the first successful switch. Without that test, opening in English
    // would return here with no faces located, because m_language starts as English.
    if (m_generation > 0 && language == m_language) return true;
    std::optional<Location> regular = Find(language, false, error);
    if (!regular) return false;
    std::optional<Location> bold = Find(language, true, error);
    if (!bold) return false;
    // A trial open at an arbitrary size, made before anything is replaced: all the failing returns
    // lie above CloseAll, which is what keeps the old faces usable.
    TTF_Font* probe = TTF_OpenFontIndex(regular->file.c_str(), 16, regular->index);
    if (!probe) {
        error = fmt::format("Cannot open the font {}: {}", regular->file, TTF_GetError());
        return false;
    }
    TTF_CloseFont(probe);
    CloseAll();
    m_faces[0] = *regular;
    m_faces[1] = *bold;
    m_language = language;
    // Counts every real switch, even between languages with the same family, such as English to
    // Portuguese.
    ++m_generation;
    return true;
}

TTF_Font* Font::Face(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto& sizes = m_open[bold ? 1 : 0];
    auto it = sizes.find(pixelSize);
    // This may be a stored null: a size that failed is not tried again until CloseAll empties the
    // map.
    if (it != sizes.end()) return it->second;
    const Location& where = m_faces[bold ? 1 : 0];
    TTF_Font* face = TTF_OpenFontIndex(where.file.c_str(), pixelSize, where.index);
    if (!face) {
        base::Error("Cannot open the font {} at {} pixels: {}", where.file, pixelSize, TTF_GetError());
    } else {
        TTF_SetFontKerning(face, 1);
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    }
    sizes.emplace(pixelSize, face);  // a failure is remembered too, so that it is reported once
    return face;
}

GlyphMetrics Font::Metrics(char32_t c, int pixelSize, bool bold) {
    // Clamped before the key is made, so that sizes 600 and 512 share one entry and the key's
    // fields cannot overlap.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = MetricsKey(c, pixelSize, bold);
    if (auto it = m_metrics.find(key); it != m_metrics.end()) return it->second;
    GlyphMetrics m;
    // Without a face the metrics stay all zero, and they are cached like real ones.
    if (TTF_Font* face = Face(pixelSize, bold))
        TTF_GlyphMetrics32(face, Uint32(c), &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance);
    m_metrics.emplace(key, m);
    return m;
}

int Font::Kerning(char32_t left, char32_t right, int pixelSize, bool bold) {
    TTF_Font* face = Face(pixelSize, bold);
    return face ? TTF_GetFontKerningSizeGlyphs32(face, Uint32(left), Uint32(right)) : 0;
}

int Font::Ascent(int pixelSize, bool bold) {
    TTF_Font* face = Face(pixelSize, bold);
    // With no face, the requested size stands in for the ascent, and likewise for the line height
    // below, so layout can still go on.
    return face ? TTF_FontAscent(face) : pixelSize;
}

int Font::LineHeight(int pixelSize, bool bold) {
    TTF_Font* face = Face(pixelSize, bold);
    return face ? TTF_FontLineSkip(face) : pixelSize;
}

}  // namespace engine
