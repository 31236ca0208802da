// The paths the server answers.

#include "server/core/route_table.h"

#include <fmt/format.h>

#include <stdexcept>

namespace server {

// Keeps each route under one string of method and path, such as "POST shop/list", so a path can
// have one route per method. Add throws on a repeated key, and Find needs an exact match.
void RouteTable::Add(std::string path, Route route) {
    std::string key = route.method + " " + path;
    if (!m_routes.emplace(key, std::move(route)).second)
        throw std::logic_error(fmt::format("the path {} is served twice", key));
}

const Route* RouteTable::Find(std::string_view method, std::string_view path) const {
    auto found = m_routes.find(fmt::format("{} {}", method, path));
    return found == m_routes.end() ? nullptr : &found->second;
}

bool RouteTable::Knows(std::string_view path) const {
    // The path begins after the key's first space, so a method must not contain one.
    for (const auto& [key, route] : m_routes)
        if (std::string_view(key).substr(key.find(' ') + 1) == path) return true;
    return false;
}

}  // namespace server
