// Text copied to and pasted from the desktop's clipboard.

#include "engine/platform/clipboard.h"

#include <SDL.h>

#include "base/log.h"

namespace engine {

std::string GetClipboardText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        base::Error("The clipboard can't be read before video has started");
        return {};
    }
    // SDL allocates this text for the caller, so it is copied and then released with SDL_free, not
    // delete or free.
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string result(text);
    SDL_free(text);
    return result;
}

bool SetClipboardText(std::string_view text) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        base::Error("The clipboard can't be written before video has started");
        return false;
    }
    // A string_view need not end in a null, so the copy supplies one. Text after an embedded null
    // is not copied to the clipboard.
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        base::Error("Could not copy to the clipboard: {}", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
