// Lookups in the flattened fields of a described type.

#include "engine/templates/record_shape.h"

namespace engine {

const FieldInfo* RecordShape::Field(std::string_view name) const {
    for (const FieldInfo& info : fields)
        if (info.name == name) return &info;
    return nullptr;
}

const ListInfo* RecordShape::List(std::string_view name) const {
    for (const ListInfo& info : lists)
        if (info.name == name) return &info;
    return nullptr;
}

}  // namespace engine
