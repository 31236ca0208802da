#pragma once
// One line of the notice banner: it shows its text, holds it (longer for an operator's notice), fades
// out and hands itself back through its end action.

#include <functional>
#include <string>

#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Varnholt {

class UIGlobalNoticeElement : public engine::Component {
public:
    using EndAction = std::function<void(UIGlobalNoticeElement&)>;

    engine::Ref<engine::CanvasGroup> m_messageCanvasGroup;
    engine::Ref<engine::Label> m_noticeMessage;
    float m_noticeTurm = 1.5f;
    float m_noticeAdminTurm = 3.0f;
    float m_playAlphaDuration = 0.5f;

    void Init(EndAction endAction) { m_endCallBack = std::move(endAction); }
    void ShowNoticeElement(const std::string& text, bool isAdmin);
    void ReleaseElement();

private:
    engine::Routine Play(double hold);
    void SetAlpha(float alpha);

    EndAction m_endCallBack;

    BOOST_DESCRIBE_CLASS(UIGlobalNoticeElement, (),
                         (m_messageCanvasGroup, m_noticeMessage, m_noticeTurm, m_noticeAdminTurm, m_playAlphaDuration),
                         (), ())
};

}  // namespace Varnholt
