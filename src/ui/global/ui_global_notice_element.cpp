// One line of the notice banner.

#include "ui/global/ui_global_notice_element.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UIGlobalNoticeElement);

void UIGlobalNoticeElement::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = m_messageCanvasGroup.GetIfAlive()) group->alpha = alpha;
}

void UIGlobalNoticeElement::ShowNoticeElement(const std::string& text, bool isAdmin) {
    if (engine::Label* label = m_noticeMessage.GetIfAlive()) label->SetText(text);
    // An earlier fade leaves the group almost transparent, so a reused element needs its alpha
    // back.
    SetAlpha(1);
    Owner().SetActive(true);
    StartRoutine(Play(isAdmin ? m_noticeAdminTurm : m_noticeTurm));
}

engine::Routine UIGlobalNoticeElement::Play(double hold) {
    engine::Seconds held(hold);
    co_await held;
    // A zero or negative duration skips the loop, and the element is released right after the
    // hold.
    const double fade = m_playAlphaDuration > 0 ? m_playAlphaDuration : 0.0;
    const double end = App().GetTime().time + fade;
    while (fade > 0 && App().GetTime().time <= end) {
        // Alpha is the share of the fade still left: 0.2 seconds into a fade of 0.5 it is 0.6.
        SetAlpha(static_cast<float>((end - App().GetTime().time) / fade));
        co_await engine::NextFrame();
    }
    ReleaseElement();
}

void UIGlobalNoticeElement::ReleaseElement() {
    // The element doesn't switch itself off; that is left to the end action.
    if (m_endCallBack) m_endCallBack(*this);
}

}  // namespace Varnholt
