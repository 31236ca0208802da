#pragma once
// One stat line of the hero: the stat's name and its live total. Also used alone, for the attack and
// HP of the growth dialog's header.

#include <array>
#include <string>

#include <boost/describe.hpp>

#include "data/charts/character_rows.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class Label;
}

namespace Varnholt {

/// The text of a stat's total: attack and HP rounded half to even, the two speeds as they are, and
/// the rest by the row's kind (a letter number, or the row's percent pattern).
std::string StatDetailValueText(const CharStatData& row, double value);

class UIStatDetailElement : public engine::Component {
public:
    engine::Ref<engine::Label> m_statDetailText;
    engine::Ref<engine::Label> m_statDetailValue;
    const CharStatData* m_myStatData = nullptr;

    /// Binds the line to a stat and follows its total (and its percent partner's, where it has one).
    void Init(const CharStatData& statdata);
    void RefrashValue(double value);

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(UIStatDetailElement, (), (m_statDetailText, m_statDetailValue), (), ())

private:
    void StopListening();

    std::array<engine::ListenerId, 2> m_listeners{};
    std::array<StatType, 2> m_listenedStats{};
    int m_listenerCount = 0;
};

}  // namespace Varnholt
