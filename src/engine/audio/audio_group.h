#pragma once
// The two kinds of sound, each with its own master volume and its own channels.

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace engine {

enum class AudioGroup : std::uint8_t { Music, Effects };
BOOST_DESCRIBE_ENUM(AudioGroup, Music, Effects)

}  // namespace engine
