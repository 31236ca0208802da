/*
 * Stores what the game asks of the screen and reports the system's language. The setters keep
 * their values in the application's one DisplaySettings, and the sleep setting also reaches SDL at
 * once when video is running. PreferLanguage only sets an SDL hint, which SystemLanguage picks up
 * through SDL's locale query, so it has to come first.
 */
#include "engine/platform/display.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/log.h"
#include "engine/core/application.h"

namespace engine {

DisplaySettings& DisplaySettings::Of(Application& app) { return app.Service<DisplaySettings>(); }

void DisplaySettings::SetTargetFrameRate(int framesPerSecond) {
    // 60 and -1 pass; 0 or -5 becomes -1.
    if (framesPerSecond == 0 || framesPerSecond < -1) {
        base::Warn("a frame rate of {} is not one; the platform's is used", framesPerSecond);
        framesPerSecond = -1;
    }
    m_targetFrameRate = framesPerSecond;
}

void DisplaySettings::SetScreenMaySleep(bool maySleep) {
    m_screenMaySleep = maySleep;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;  // applied by the host when video starts
    if (maySleep)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

std::string SystemLanguage() {
    std::string language = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            // Language "pt" with country "BR" gives "pt-BR", lowered to "pt-br" below.
            language = locales[0].language;
            if (locales[0].country) language += std::string("-") + locales[0].country;
        }
        // One call frees the whole list, strings included.
        SDL_free(locales);
    }
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

bool PreferLanguage(std::string_view code) {
    // SDL reads this hint on every query, so it wins over the desktop's locales from now on.
    static constexpr std::pair<std::string_view, const char*> kLocales[] = {
        {"ko", "ko_KR"}, {"en", "en_US"}, {"ja", "ja_JP"}, {"zhcht", "zh_TW"}, {"pt", "pt_BR"}};
    for (const auto& [game, locale] : kLocales)
        if (code == game) return SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, locale) == SDL_TRUE;
    return false;
}

Rect SafeArea(const Rect& canvas) { return canvas; }

}  // namespace engine
