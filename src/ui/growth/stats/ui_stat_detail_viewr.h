#pragma once
// The scrolling list of every hero stat with its live total, in three titled sections (base stats,
// combat stats, gains), built once and then only shown and hidden. Equipment and the hero's growth
// dialog both open it.

#include <functional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "data/charts/character_rows.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/templates/object_template.h"

namespace engine {
class Button;
class UIRect;
}  // namespace engine

namespace Varnholt {

class UILocalStringConvert;

/// A section title of the stat list.
class UIStatDetailTitle : public engine::Component {
public:
    engine::Ref<UILocalStringConvert> m_uILocalStringConvert;

    void SetLocalizeText(const std::string& localizeId);

    BOOST_DESCRIBE_CLASS(UIStatDetailTitle, (), (m_uILocalStringConvert), (), ())
};

/// The stat ids the list never shows, whatever their section.
bool IsHiddenDetailStat(int charStatId);

class UIStatDetailViewr : public engine::Component {
public:
    engine::ObjectTemplate m_statDetailTitle;
    engine::ObjectTemplate m_statDetailElement;
    engine::Ref<engine::Button> m_exitStatDetailViewr;
    /// Vertical steps in layout units after a title, after a line and after a section.
    float m_elementTitleTurm = -40;
    float m_elementStatTurm = -20;
    float m_elementStatEndTurm = -20;
    /// Where the first title goes; its parent takes every title and line.
    engine::Ref<engine::UIRect> m_elementStartPos;
    engine::Ref<engine::UIRect> m_scrollSizeTransForm;

    /// Keeps the close action, hooks the close button and builds the list once; a second call only
    /// replaces the action.
    void SetSetDetailViewr(std::function<void()> onCloseCallBack);
    void SetGroup(const std::vector<const CharStatData*>& data, const std::string& titleText);
    void Close();

    BOOST_DESCRIBE_CLASS(UIStatDetailViewr, (),
                         (m_statDetailTitle, m_statDetailElement, m_exitStatDetailViewr, m_elementTitleTurm,
                          m_elementStatTurm, m_elementStatEndTurm, m_elementStartPos, m_scrollSizeTransForm),
                         (), ())

private:
    std::function<void()> m_onCloseCallBack;
    float m_cursorY = 0;
    bool m_built = false;
};

}  // namespace Varnholt
