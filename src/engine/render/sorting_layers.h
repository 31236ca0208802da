#pragma once
// The named sorting layers of one application's world, drawn in their listed order; layer 0 is
// "Default". A layer's id never changes, so a renderer may keep it while the order is rearranged.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Application;

class SortingLayers {
public:
    explicit SortingLayers(Application& app);

    /// The layers of an application (made on first use with only "Default").
    static SortingLayers& Of(Application& app);

    /// Sets the drawing order, back to front. Names not known yet are added; known layers left out
    /// keep their ids and are drawn after the listed ones, in their previous order.
    void SetOrder(const std::vector<std::string>& backToFront);
    /// The id of a layer, adding it in front of all others when it is new.
    int Add(std::string_view name);
    /// The id of a layer, or nothing.
    std::optional<int> Find(std::string_view name) const;
    /// The name of an id; empty for an unknown one.
    std::string_view Name(int id) const;
    /// The place in the drawing order (0 is drawn first). An unknown id is drawn with "Default".
    int Rank(int id) const;
    int Count() const { return int(m_names.size()); }

private:
    std::vector<std::string> m_names;  ///< by id
    std::vector<int> m_ranks;          ///< by id
};

}  // namespace engine
