#pragma once
// The two kinds of sound, each with its own master volume and its own channels.

#include <cstdint>

namespace engine {

enum class AudioGroup : std::uint8_t { Music, Effects };

}  // namespace engine
