#pragma once
// Reads a sound field of a template: the name of a WAV asset in the template's packages, decoded once
// for the field. Include it before a component with such a field is registered.

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/templates/field_parser.h"

namespace engine {

template <>
struct FieldParser<std::shared_ptr<const AudioClip>> {
    static bool Parse(std::string_view text, std::shared_ptr<const AudioClip>& out, FieldContext& context,
                      std::string& error) {
        if (text.empty()) {
            out.reset();
            return true;
        }
        std::shared_ptr<const std::vector<std::byte>> bytes = context.FindAsset(text, error);
        if (!bytes) return false;
        // A file that is not a playable WAV throws, naming the clip; the loader reports it.
        out = AudioClip::FromWav(text, std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
        return true;
    }
};

}  // namespace engine
