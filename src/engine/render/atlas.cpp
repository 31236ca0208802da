// A texture with its named sprites, loaded from an atlas description and its PNG.
#include "engine/render/atlas.h"

#include "base/json_value.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <optional>

namespace engine {
namespace {

using base::JsonReader;

/// Reads an array of N finite numbers; nothing when the value is anything else.
template <size_t N>
std::optional<std::array<float, N>> Numbers(const JsonReader& value) {
    if (!value.IsArray() || value.Size() != N) return std::nullopt;
    std::array<float, N> out{};
    for (size_t i = 0; i < N; ++i) {
        double d = 0;
        if (!value.At(i).IsNumber() || !value.At(i).Read(d)) return std::nullopt;
        // The limit is tested on the double, before the conversion to float, and one bad element
        // rejects the whole array.
        if (!std::isfinite(d) || std::abs(d) > 1e7) return std::nullopt;
        out[i] = float(d);
    }
    return out;
}

// An absent member gives the fallback, while one that is present but not a number in (0, 1e6]
// gives nothing, so the caller can tell a default from a mistake.
std::optional<float> Positive(const JsonReader& object, std::string_view key, float fallback) {
    std::optional<JsonReader> member = object.Member(key);
    if (!member) return fallback;
    double d = 0;
    if (!member->IsNumber() || !member->Read(d)) return std::nullopt;
    if (!std::isfinite(d) || d <= 0 || d > 1e6) return std::nullopt;
    return float(d);
}

}  // namespace

// The top-level fields are checked before the picture is decoded, so a malformed description costs
// no texture. Sprites come last because their rects are measured against the decoded size. The
// atlas stays in a local pointer until the end, so an early return drops whatever was built.
std::unique_ptr<Atlas> Atlas::Load(SDL_Renderer* renderer, std::string_view name, std::string_view json,
                                   std::span<const std::byte> png, std::string& error) {
    std::string parseError;
    std::optional<base::JsonValue> parsed = base::JsonValue::Parse(json, fmt::format("atlas {}", name), &parseError);
    if (!parsed || !parsed->Reader().IsObject()) {
        error = fmt::format("atlas {}: the description is not a JSON object{}{}", name, parseError.empty() ? "" : ": ",
                            parseError);
        return nullptr;
    }
    const JsonReader doc = parsed->Reader();
    auto atlas = std::make_unique<Atlas>();
    atlas->m_name = std::string(name);
    std::optional<JsonReader> texture = doc.Member("texture");
    if (!texture || !texture->IsString() || !texture->Read(atlas->m_textureFile)) {
        error = fmt::format("atlas {}: \"texture\" must name the picture", name);
        return nullptr;
    }
    std::optional<float> scale = Positive(doc, "scale", 1);
    if (!scale) {
        error = fmt::format("atlas {}: \"scale\" must be a positive number", name);
        return nullptr;
    }
    std::optional<JsonReader> sprites = doc.Member("sprites");
    if (!sprites || !sprites->IsObject()) {
        error = fmt::format("atlas {}: \"sprites\" must be an object of sprites by name", name);
        return nullptr;
    }

    atlas->m_texture =
        Texture::FromPng(renderer, png, fmt::format("atlas {} ({})", name, atlas->m_textureFile), true, error);
    // No message is made here, because `error` itself was handed to FromPng.
    if (!atlas->m_texture) return nullptr;
    const float width = float(atlas->m_texture->Width()), height = float(atlas->m_texture->Height());

    std::string fault;
    sprites->ForEachMember([&](std::string_view key, JsonReader value) {
        // The callback has no way to stop the walk, so after the first fault the remaining members
        // are passed over and that first fault is the one reported.
        if (!fault.empty()) return;
        auto fail = [&](std::string_view what) { fault = fmt::format("atlas {}, sprite {}: {}", name, key, what); };
        if (!value.IsObject()) return fail("not an object");
        Sprite sprite;
        // Each sprite shares ownership of the texture, so a copied sprite can outlive the atlas.
        sprite.texture = atlas->m_texture;
        sprite.scale = *scale;
        std::optional<JsonReader> rect = value.Member("rect");
        std::optional<std::array<float, 4>> r = rect ? Numbers<4>(*rect) : std::nullopt;
        if (!r) return fail("\"rect\" must be [x, y, width, height]");
        sprite.rect = {(*r)[0], (*r)[1], (*r)[2], (*r)[3]};
        // A rect may touch the far edges: in a texture 64 high, y 40 with height 24 ends at 64 and
        // passes, while height 25 is refused.
        if (sprite.rect.x < 0 || sprite.rect.y < 0 || sprite.rect.w <= 0 || sprite.rect.h <= 0 ||
            sprite.rect.Right() > width || sprite.rect.Top() > height)
            return fail(fmt::format("rect lies outside the {}x{} texture", width, height));
        if (std::optional<JsonReader> pivot = value.Member("pivot")) {
            auto p = Numbers<2>(*pivot);
            if (!p) return fail("\"pivot\" must be [x, y]");
            sprite.pivot = {(*p)[0], (*p)[1]};
        }
        if (std::optional<JsonReader> border = value.Member("border")) {
            auto b = Numbers<4>(*border);
            // Opposite insets may meet but not cross: a rect 32 wide takes 16 and 16, not 16 and
            // 17. DrawNineSlice relies on this for a middle slice that never turns inside out in
            // the texture.
            if (!b || (*b)[0] < 0 || (*b)[1] < 0 || (*b)[2] < 0 || (*b)[3] < 0 || (*b)[0] + (*b)[2] > sprite.rect.w ||
                (*b)[1] + (*b)[3] > sprite.rect.h)
                return fail("\"border\" must be four insets [left, bottom, right, top] inside the rect");
            sprite.border = {(*b)[0], (*b)[1], (*b)[2], (*b)[3]};
        }
        std::optional<float> ppu = Positive(value, "ppu", 100);
        if (!ppu) return fail("\"ppu\" must be a positive number");
        sprite.ppu = *ppu;
        // The list keeps the order of the walk, which the unordered map loses.
        atlas->m_names.emplace_back(key);
        atlas->m_sprites.insert_or_assign(std::string(key), std::move(sprite));
    });
    if (!fault.empty()) {
        error = std::move(fault);
        return nullptr;
    }
    return atlas;
}

// The transparent Hash lets the map be searched without building a std::string. The pointer leads
// into the atlas's own map, so it must not be used after the atlas is gone.
const Sprite* Atlas::Find(std::string_view sprite) const {
    auto it = m_sprites.find(sprite);
    return it == m_sprites.end() ? nullptr : &it->second;
}

}  // namespace engine
