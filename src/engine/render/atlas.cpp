// A texture with its named sprites, loaded from an atlas description and its PNG.
#include "engine/render/atlas.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <optional>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// Reads an array of N finite numbers; nothing when the value is anything else.
template <size_t N>
std::optional<std::array<float, N>> Numbers(const Json& value) {
    if (!value.is_array() || value.size() != N) return std::nullopt;
    std::array<float, N> out{};
    for (size_t i = 0; i < N; ++i) {
        if (!value[i].is_number()) return std::nullopt;
        double d = value[i].get<double>();
        if (!std::isfinite(d) || std::abs(d) > 1e7) return std::nullopt;
        out[i] = float(d);
    }
    return out;
}

std::optional<float> Positive(const Json& object, const char* key, float fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) return std::nullopt;
    double d = it->get<double>();
    if (!std::isfinite(d) || d <= 0 || d > 1e6) return std::nullopt;
    return float(d);
}

}  // namespace

std::unique_ptr<Atlas> Atlas::Load(SDL_Renderer* renderer, std::string_view name, std::string_view json,
                                   std::span<const std::byte> png, std::string& error) {
    Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = fmt::format("atlas {}: the description is not a JSON object", name);
        return nullptr;
    }
    auto atlas = std::make_unique<Atlas>();
    atlas->name_ = std::string(name);
    auto texture = doc.find("texture");
    if (texture == doc.end() || !texture->is_string()) {
        error = fmt::format("atlas {}: \"texture\" must name the picture", name);
        return nullptr;
    }
    atlas->textureFile_ = texture->get<std::string>();
    std::optional<float> scale = Positive(doc, "scale", 1);
    if (!scale) {
        error = fmt::format("atlas {}: \"scale\" must be a positive number", name);
        return nullptr;
    }
    auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_object()) {
        error = fmt::format("atlas {}: \"sprites\" must be an object of sprites by name", name);
        return nullptr;
    }

    atlas->texture_ = Texture::FromPng(renderer, png, fmt::format("atlas {} ({})", name, atlas->textureFile_), true, error);
    if (!atlas->texture_) return nullptr;
    const float width = float(atlas->texture_->Width()), height = float(atlas->texture_->Height());

    for (const auto& [key, value] : sprites->items()) {
        auto fail = [&](std::string_view what) {
            error = fmt::format("atlas {}, sprite {}: {}", name, key, what);
            return nullptr;
        };
        if (!value.is_object()) return fail("not an object");
        Sprite sprite;
        sprite.texture = atlas->texture_;
        sprite.scale = *scale;
        auto rect = value.find("rect");
        std::optional<std::array<float, 4>> r;
        if (rect == value.end() || !(r = Numbers<4>(*rect))) return fail("\"rect\" must be [x, y, width, height]");
        sprite.rect = {(*r)[0], (*r)[1], (*r)[2], (*r)[3]};
        if (sprite.rect.x < 0 || sprite.rect.y < 0 || sprite.rect.w <= 0 || sprite.rect.h <= 0 ||
            sprite.rect.Right() > width || sprite.rect.Top() > height)
            return fail(fmt::format("rect lies outside the {}x{} texture", width, height));
        if (auto pivot = value.find("pivot"); pivot != value.end()) {
            auto p = Numbers<2>(*pivot);
            if (!p) return fail("\"pivot\" must be [x, y]");
            sprite.pivot = {(*p)[0], (*p)[1]};
        }
        if (auto border = value.find("border"); border != value.end()) {
            auto b = Numbers<4>(*border);
            if (!b || (*b)[0] < 0 || (*b)[1] < 0 || (*b)[2] < 0 || (*b)[3] < 0 ||
                (*b)[0] + (*b)[2] > sprite.rect.w || (*b)[1] + (*b)[3] > sprite.rect.h)
                return fail("\"border\" must be four insets [left, bottom, right, top] inside the rect");
            sprite.border = {(*b)[0], (*b)[1], (*b)[2], (*b)[3]};
        }
        std::optional<float> ppu = Positive(value, "ppu", 100);
        if (!ppu) return fail("\"ppu\" must be a positive number");
        sprite.ppu = *ppu;
        atlas->names_.push_back(key);
        atlas->sprites_.insert_or_assign(key, std::move(sprite));
    }
    return atlas;
}

const Sprite* Atlas::Find(std::string_view sprite) const {
    auto it = sprites_.find(sprite);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace engine
