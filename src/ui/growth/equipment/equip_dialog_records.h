#pragma once
// The plain records of the equipment dialog's layout: its two page tabs, its six kind tabs and its six
// worn-piece slots. A tab only stores the callback the dialog gives it and calls it with its own value.

#include <functional>
#include <vector>

#include <boost/describe.hpp>

#include "data/charts/gacha_rows.h"
#include "data/charts/item_rows.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "live/red_dot/content_detail_list.h"

namespace engine {
class Button;
class Label;
class ParticleSystem;
}  // namespace engine

namespace Varnholt {

class UIEquipmentElement;

enum class EquipmentPageType { EquipmentView = 0, EquipmentSet = 1, Max = 2 };
BOOST_DESCRIBE_ENUM(EquipmentPageType, EquipmentView, EquipmentSet, Max)

struct EquipmentPageContent {
    EquipmentPageType PageType = EquipmentPageType::Max;
    engine::Ref<engine::Button> EquipmentPageBtn;
    engine::Ref<engine::Label> EquipmentPageText;
    /// Shown only while this page is on show.
    std::vector<engine::Ref<engine::GameObject>> PageContents;
    std::function<void(EquipmentPageType)> CallBack;

    void SetCallBack(std::function<void(EquipmentPageType)> callback) { CallBack = std::move(callback); }
    void OnClick() const {
        if (CallBack) CallBack(PageType);
    }
};
BOOST_DESCRIBE_STRUCT(EquipmentPageContent, (), (PageType, EquipmentPageBtn, EquipmentPageText, PageContents))

struct EquipmentChangeTabBtn {
    engine::Ref<engine::Button> ChangeTabBtn;
    engine::Ref<engine::Label> ChangeTabText;
    EquipTypeName ButtonType = EquipTypeName::Sword;
    std::function<void(EquipTypeName)> CallBack;

    void SetCallBack(std::function<void(EquipTypeName)> callback) { CallBack = std::move(callback); }
    void OnClick() const {
        if (CallBack) CallBack(ButtonType);
    }
};
BOOST_DESCRIBE_STRUCT(EquipmentChangeTabBtn, (), (ChangeTabBtn, ChangeTabText, ButtonType))

struct EquipShowSlot {
    EquipTypeName EquipSlot = EquipTypeName::Sword;
    engine::Ref<UIEquipmentElement> MyEquipElement;
    const EquipData* MyEquipData = nullptr;
    engine::Ref<engine::ParticleSystem> EquipParticle;
};
BOOST_DESCRIBE_STRUCT(EquipShowSlot, (), (EquipSlot, MyEquipElement, EquipParticle))

/// The badge cleared on leaving a kind's tab; EquipmentView for a value outside the six kinds.
ContentDetailList EquipTabBadge(EquipTypeName type);
/// The gacha type of a kind's draw page; Sword for a value outside the six kinds.
GachaTypeName EquipGachaType(EquipTypeName type);

}  // namespace Varnholt
