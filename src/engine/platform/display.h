#pragma once
// What the game may ask of the screen: the frame rate it wants, whether the screen may sleep, the
// system's language and the area free of notches and rounded corners.

#include <string>
#include <string_view>

#include "engine/render/rect.h"

namespace engine {

class Application;

/// Kept per application; the host reads the frame rate before each frame.
class DisplaySettings {
public:
    explicit DisplaySettings(Application&) {}
    static DisplaySettings& Of(Application& app);

    /// Frames a second the loop aims at; -1 leaves it to the platform (the display's refresh).
    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);

    /// False keeps the screen awake while the game runs.
    bool ScreenMaySleep() const { return m_screenMaySleep; }
    void SetScreenMaySleep(bool maySleep);

    /// Off: the host follows the first finger down until it lifts and drops the others.
    bool MultiTouch() const { return m_multiTouch; }
    void SetMultiTouch(bool on) { m_multiTouch = on; }

private:
    int m_targetFrameRate = -1;
    bool m_screenMaySleep = true;
    bool m_multiTouch = false;
};

/// The user's preferred language as a lower-case code ("ko", "en", "pt-br"...); "en" when unknown.
std::string SystemLanguage();
/// Makes SystemLanguage report one of the game's language codes ("ko", "en", "ja", "zhcht", "pt") in
/// place of the user's, as `--language` asks; an unknown code is ignored and returns false.
bool PreferLanguage(std::string_view code);

/// The part of a canvas of the given size that is safe to put controls in; on a desktop all of it.
Rect SafeArea(const Rect& canvas);

}  // namespace engine
