/*
 * Turns WAV bytes into a clip with a known length, and throws AudioError on input it can't use.
 * FromWav checks the header and size first, then takes one of two paths. With an open device,
 * SDL_mixer converts the samples and the clip keeps them; without one, SDL only decodes the file
 * to measure it, and the clip's empty samples make AudioDevice::Start play it in silence.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cstring>

#include <fmt/format.h>

#include "engine/audio/audio_device.h"

namespace engine {
namespace {

// A frame is one sample for each channel. 16-bit stereo has 4 bytes a frame, so 176400 bytes at
// 44100 Hz last 1 second. A zero frame size or frequency gives 0 instead of a division by zero.
double Seconds(std::uint32_t bytes, SDL_AudioFormat format, int channels, int frequency) {
    int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * channels;
    if (frameBytes <= 0 || frequency <= 0) return 0.0;
    return static_cast<double>(bytes) / frameBytes / frequency;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view name, std::span<const std::uint8_t> bytes) {
    // The 12 bytes are "RIFF", a four-byte size and "WAVE"; the length is tested first so that
    // neither comparison reads past the end.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw AudioError(fmt::format("sound '{}' is not a WAV file", name));
    // SDL takes the size as an int, so a larger one would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        throw AudioError(fmt::format("sound '{}' is too large", name));
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) throw AudioError(fmt::format("sound '{}' could not be read: {}", name, SDL_GetError()));

    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->m_name = name;
    if (AudioDevice::Get().Open()) {
        // The 1 makes the mixer close the stream, also on failure, so no path here closes it
        // again.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
        if (!chunk) throw AudioError(fmt::format("sound '{}' is not a playable WAV: {}", name, Mix_GetError()));
        clip->m_samples =
            std::shared_ptr<void>(chunk, [](void* samples) { Mix_FreeChunk(static_cast<Mix_Chunk*>(samples)); });
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        // The mixer has converted the samples, so their byte count must be divided by the device's
        // format and not by the file's.
        clip->m_length = Seconds(chunk->alen, format, channels, frequency);
    } else {
        // No device to convert for: check and measure the file as it is.
        SDL_AudioSpec wav;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV_RW(stream, 1, &wav, &samples, &length))
            throw AudioError(fmt::format("sound '{}' is not a playable WAV: {}", name, SDL_GetError()));
        SDL_FreeWAV(samples);
        clip->m_length = Seconds(length, wav.format, wav.channels, wav.freq);
    }
    return clip;
}

}  // namespace engine
