// The named sorting layers of one application's world, drawn in their listed order.
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <numeric>

#include "engine/core/application.h"

namespace engine {

// Maps layer names to small ids and ids to drawing ranks, held in two vectors of equal length
// indexed by id. Add appends to both, while SetOrder rewrites the ranks and leaves the names in
// place, which is why stored ids survive a reorder. The constructor seeds id 0, so Rank has an
// entry to fall back on.
SortingLayers::SortingLayers(Application& /*app*/) : m_names{"Default"}, m_ranks{0} {}

SortingLayers& SortingLayers::Of(Application& app) { return app.Service<SortingLayers>(); }

void SortingLayers::SetOrder(const std::vector<std::string>& backToFront) {
    std::vector<int> ids;
    ids.reserve(backToFront.size());
    for (const std::string& name : backToFront) {
        int id = Add(name);
        // A name listed twice keeps its first place; a second entry would give its id two ranks.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    // Layers left out follow, keeping the order they had.
    std::vector<int> rest(m_names.size());
    std::iota(rest.begin(), rest.end(), 0);
    std::erase_if(rest, [&](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); });
    std::stable_sort(rest.begin(), rest.end(), [&](int a, int b) { return m_ranks[size_t(a)] < m_ranks[size_t(b)]; });
    ids.insert(ids.end(), rest.begin(), rest.end());
    // With Default, A and B as ids 0, 1 and 2, listing just B gives ids {2, 0, 1}, so the ranks by
    // id become 1, 2, 0.
    for (size_t rank = 0; rank < ids.size(); ++rank) m_ranks[size_t(ids[rank])] = int(rank);
}

int SortingLayers::Add(std::string_view name) {
    if (std::optional<int> id = Find(name)) return *id;
    m_names.emplace_back(name);
    m_ranks.push_back(int(m_ranks.size()));
    return int(m_names.size()) - 1;
}

std::optional<int> SortingLayers::Find(std::string_view name) const {
    for (size_t i = 0; i < m_names.size(); ++i)
        if (m_names[i] == name) return int(i);
    return std::nullopt;
}

std::string_view SortingLayers::Name(int id) const {
    if (id < 0 || size_t(id) >= m_names.size()) return {};
    return m_names[size_t(id)];
}

int SortingLayers::Rank(int id) const {
    if (id < 0 || size_t(id) >= m_ranks.size()) return m_ranks[0];
    return m_ranks[size_t(id)];
}

}  // namespace engine
