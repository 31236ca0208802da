#pragma once
// The Noto Sans CJK face for the current language, regular and bold, at any pixel size.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class Language : std::uint8_t { English, Portuguese, Korean, Japanese, TraditionalChinese };

/// "en", "pt", "ko", "ja", "zhcht"; nothing for an unknown code.
std::optional<Language> ParseLanguage(std::string_view code);

/// What a glyph needs for layout, in pixels at one size.
struct GlyphMetrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    int advance = 0;
};

class Font {
public:
    /// Finds the faces through fontconfig and checks that they open. On failure returns nullptr and
    /// sets `error`.
    static std::unique_ptr<Font> Open(Language language, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    Language GetLanguage() const { return m_language; }
    /// Changes when the faces change, so that layouts made with the old ones are redone.
    int Generation() const { return m_generation; }
    /// Switches to the faces of another language. Keeps the old faces when the new ones fail.
    bool SetLanguage(Language language, std::string& error);

    /// The face at a pixel size (clamped to 1..512), opened on first use; null if it cannot open.
    TTF_Font* Face(int pixelSize, bool bold);
    GlyphMetrics Metrics(char32_t c, int pixelSize, bool bold);
    int Kerning(char32_t left, char32_t right, int pixelSize, bool bold);
    int Ascent(int pixelSize, bool bold);
    int LineHeight(int pixelSize, bool bold);

private:
    struct Location {
        std::string file;
        int index = 0;
    };
    Font() = default;
    static std::optional<Location> Find(Language language, bool bold, std::string& error);
    void CloseAll();

    Language m_language = Language::English;
    int m_generation = 0;
    Location m_faces[2];
    std::map<int, TTF_Font*> m_open[2];  // by pixel size; closed in CloseAll
    std::unordered_map<std::uint64_t, GlyphMetrics> m_metrics;
};

}  // namespace engine
