#pragma once
// A sound decoded from WAV bytes, ready to play on any number of sources at once.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AudioClip {
public:
    /// Decodes a WAV file held in memory. Throws AudioError naming the clip when the bytes are not a
    /// WAV that can be played. Without a sound device the bytes are still checked and measured.
    static std::shared_ptr<AudioClip> FromWav(std::string_view name, std::span<const std::uint8_t> bytes);

    const std::string& Name() const { return m_name; }
    /// Seconds of one play-through.
    double Length() const { return m_length; }

private:
    friend class AudioDevice;
    AudioClip() = default;

    std::string m_name;
    double m_length = 0.0;
    std::shared_ptr<void> m_samples;  ///< the mixer's decoded chunk; empty without a device
};

}  // namespace engine
