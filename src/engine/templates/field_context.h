#pragma once
// What a template field's text is read against: the sprites of the load and the objects of the tree.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

class GameObject;
class ObjectTemplate;

class FieldContext {
public:
    virtual ~FieldContext() = default;
    /// A sprite by name from the packages of this load; nothing with `error` set when none has it.
    virtual std::optional<Sprite> FindSprite(std::string_view name, std::string& error) = 0;
    /// The object at a path relative to the field's object ("View/Close"; "." is the object itself).
    virtual GameObject* FindObject(std::string_view path, std::string& error) = 0;
    /// The bytes of an asset by name (a sound, a clip), from the packages of this load; null with
    /// `error` set when none has it.
    virtual std::shared_ptr<const std::vector<std::byte>> FindAsset(std::string_view name, std::string& error) {
        (void)name;
        error = "assets cannot be named here";
        return nullptr;
    }
    /// The template a field names: `<Template name="Row">` in the same file, an asset of the using
    /// file's package ("Row"), or of another ("Package/Path:Row"). False with `error` set when none is.
    virtual bool FindTemplate(std::string_view name, ObjectTemplate& out, std::string& error) {
        (void)name;
        (void)out;
        error = "templates cannot be named here";
        return false;
    }
    /// A finding that does not stop the field from being set (an unknown string key).
    virtual void Note(std::string message) = 0;
};

}  // namespace engine
