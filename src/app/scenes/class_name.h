#pragma once
// A type's name without its namespaces: the name under which contents are entered and scenes found.

#include <string>
#include <typeinfo>

#include "engine/core/guarded.h"

namespace Varnholt {

inline std::string ClassName(const std::type_info& type) {
    std::string name = engine::TypeName(type);
    std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

template <class T>
std::string ClassName() {
    return ClassName(typeid(T));
}

}  // namespace Varnholt
