/*
 * Turns JSON text held in a chart cell into integer lists or triples. Both parsers return nullopt
 * for malformed input and drop the parser's message, so callers have to report the failure
 * themselves.
 */
#include "data/charts/json_text_lists.h"

#include "base/json_value.h"

#include <cstdint>
#include <limits>

namespace Varnholt::chart {

namespace {
bool ReadInt(base::JsonReader reader, int& out) {
    std::int64_t value = 0;
    if (!reader.IsNumber() || !reader.Read(value)) return false;
    // Reading 64 bits first lets the range be checked before narrowing: 3000000000 is refused
    // instead of wrapping.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}
}  // namespace

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
    std::string ignored;
    std::optional<base::JsonValue> document = base::JsonValue::Parse(text, "list cell", &ignored);
    if (!document || !document->Reader().IsArray()) return std::nullopt;
    base::JsonReader list = document->Reader();
    std::vector<int> out(list.Size());
    // One bad element rejects the whole list, while [] gives an empty list, not nullopt.
    for (std::size_t i = 0; i < list.Size(); ++i)
        if (!ReadInt(list.At(i), out[i])) return std::nullopt;
    return out;
}

std::optional<std::vector<std::array<int, 3>>> ParseTriples(std::string_view text) {
    std::vector<std::array<int, 3>> out;
    if (text.empty() || text == "null") return out;
    std::string ignored;
    std::optional<base::JsonValue> document = base::JsonValue::Parse(text, "list cell", &ignored);
    if (!document || !document->Reader().IsArray()) return std::nullopt;
    base::JsonReader groups = document->Reader();
    for (std::size_t g = 0; g < groups.Size(); ++g) {
        base::JsonReader group = groups.At(g);
        if (!group.IsArray()) return std::nullopt;
        // Only the first three numbers of each group's first array are used.
        // [[[1,2,3],[4,5,6]],[],[[7,8]]] yields just {1,2,3}, so result positions need not match
        // group positions.
        if (group.Size() == 0) continue;
        base::JsonReader first = group.At(0);
        if (!first.IsArray()) return std::nullopt;
        if (first.Size() < 3) continue;
        std::array<int, 3> triple{};
        for (std::size_t k = 0; k < 3; ++k)
            if (!ReadInt(first.At(k), triple[k])) return std::nullopt;
        out.push_back(triple);
    }
    return out;
}

}  // namespace Varnholt::chart
