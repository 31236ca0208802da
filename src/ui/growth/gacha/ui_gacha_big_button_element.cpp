// The gacha type button.

#include "ui/growth/gacha/ui_gacha_big_button_element.h"

#include "data/local_string_manager.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "live/red_dot/content_detail_list.h"

namespace Varnholt {

// Shows one gacha type as a large button and reports that type when pressed. Init stores the
// callback and reads the icon's full size, SetButton fills in the type, pictures, title and badge,
// and SetActive switches between the chosen and unchosen look. Init comes before SetActive,
// because the enlarged size is taken from the icon itself.
VARNHOLT_COMPONENT(UIGachaBigButtonElement);

namespace {

/// The badge of an equipment type's ready ad draw; the skill and ally gachas have none.
ContentDetailList BadgeOf(GachaTypeName type) {
    switch (type) {
        case GachaTypeName::Sword: return ContentDetailList::GachaSword;
        case GachaTypeName::Armor: return ContentDetailList::GachaArmor;
        case GachaTypeName::Helmet: return ContentDetailList::GachaHelmet;
        case GachaTypeName::Gloves: return ContentDetailList::GachaGloves;
        case GachaTypeName::Shoes: return ContentDetailList::GachaShoes;
        case GachaTypeName::Ring: return ContentDetailList::GachaRing;
        // SetButton skips the registration on None, so a type without a case here simply gets no
        // badge.
        default: return ContentDetailList::None;
    }
}

}  // namespace

void UIGachaBigButtonElement::Init(std::function<void(GachaTypeName)> callBack) {
    m_callBack = std::move(callBack);
    // The size the icon has at this moment becomes the active size, so Init must run while the
    // icon is still at full size, before SetActive(false) shrinks it.
    if (engine::UIRect* icon = m_btnIcon_RectTrans.GetIfAlive()) m_activeIconSize = icon->SizeDelta();
    // A repeated Init replaces the callback but adds no second click handler, which would report
    // one press twice. Without a live button m_bound stays false, and a later Init can still bind.
    if (engine::Button* button = m_gachaSelectBtn.GetIfAlive(); button && !m_bound) {
        m_bound = true;
        button->onClick.Add(this, &UIGachaBigButtonElement::OnClick_GachaSelectBtn);
    }
}

void UIGachaBigButtonElement::SetButton(const engine::Sprite& sprite, const std::string& localkey,
                                        GachaTypeName gachaTypeName) {
    m_currentGachaTypeName = gachaTypeName;
    if (engine::Image* icon = m_btnIcon.GetIfAlive()) icon->SetSprite(sprite);
    if (engine::Image* shadow = m_btnIcon_Shadow.GetIfAlive()) shadow->SetSprite(sprite);
    if (UIRedDotElement* badge = m_uIRedDotElement.GetIfAlive()) {
        // The badge gets its type before its Init runs; Init runs for types without a badge too.
        if (ContentDetailList kind = BadgeOf(gachaTypeName); kind != ContentDetailList::None)
            badge->AddRecvRedDotType(kind);
        badge->Init();
    }
    if (engine::Label* name = m_btnName.GetIfAlive(); name && LocalStringManager::isAlive())
        LocalStringManager::Instance()->SetLocalizeText(*name, localkey);
}

void UIGachaBigButtonElement::SetActive(bool active) {
    for (const ActiveColorData& entry : m_imageActiveStateColor) entry.Apply(active);
    if (engine::Image* light = m_circleLight.GetIfAlive()) light->Owner().SetActive(active);
    if (engine::Image* light = m_cycleLight.GetIfAlive()) light->Owner().SetActive(active);
    // With an icon of 120x120 at Init and an inactive size of 90x90, the chosen button draws at
    // 120 and the others at 90. The shadow takes the same size, so it keeps matching the icon.
    const glm::vec2 size = active ? m_activeIconSize : m_inActiveIconSize;
    if (engine::UIRect* shadow = m_btnIcon_Shadow_RectTrans.GetIfAlive()) shadow->SetSizeDelta(size);
    if (engine::UIRect* icon = m_btnIcon_RectTrans.GetIfAlive()) icon->SetSizeDelta(size);
}

void UIGachaBigButtonElement::OnClick_GachaSelectBtn() {
    // The type is read at the press, so it is the one from the latest SetButton. Calling an empty
    // std::function would throw, hence the test.
    if (m_callBack) m_callBack(m_currentGachaTypeName);
}

}  // namespace Varnholt
