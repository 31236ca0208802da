#pragma once
// Reads a keyframe clip field of a template: the name of a JSON clip asset in the template's packages.
// Include it before a component with such a field is registered.

#include <memory>

#include "engine/motion/keyframe_clip.h"
#include "engine/templates/field_parser.h"

namespace engine {

template <>
struct FieldParser<std::shared_ptr<const KeyframeClip>> {
    static bool Parse(std::string_view text, std::shared_ptr<const KeyframeClip>& out, FieldContext& context,
                      std::string& error) {
        // A player's list holds no empty places.
        if (text.empty()) {
            error = "a clip needs the name of its asset";
            return false;
        }
        std::shared_ptr<const std::vector<std::byte>> bytes = context.FindAsset(text, error);
        if (!bytes) return false;
        std::string json(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        std::shared_ptr<KeyframeClip> clip = KeyframeClip::FromJson(json, text, error);
        if (!clip) return false;
        out = std::move(clip);
        return true;
    }
};

}  // namespace engine
