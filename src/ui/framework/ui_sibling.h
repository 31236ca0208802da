#pragma once
// Where each dialog sits: the member names are the dialog names, and the values pick the canvas
// layer (screen 1..499, global 501..799, power-saving 801..999) and the drawing order inside it.

#include <boost/describe/enum.hpp>

namespace Varnholt {

enum class UISibling : int {
    SceneUI = 0,
    LoginDialog = 1,
    DungeonPharmingDialog = 2,
    DungeonProcessDialog = 3,
    GlobalDungeonFadeDialog = 4,
    PlayerInfoDialog = 5,
    InGamePlayMenuDialog = 6,
    AllySlotDialog = 7,
    SkillSlotDialog = 8,
    ChatViewDialog = 9,
    InGameQuestDialog = 10,
    InGamePassDialog = 11,
    AdBuffDialog = 12,
    InGameMailBoxDialog = 13,
    DungeonNoticeDialog = 14,
    InGameShopDialog = 15,
    PlayerStatDialog = 16,
    EquipDialog = 17,
    SkillDialog = 18,
    AllyDialog = 19,
    DungeonSelectDialog = 20,
    GachaDialog = 21,
    DungeonFarmChapterListDialog = 22,
    DungeonRewardDialog = 23,
    DungeonOffLineRewardDialog = 24,
    GlobalUI = 500,
    GlobalFadeDialog = 501,
    GlobalSettingDialog = 502,
    GlobalPopupDialog = 503,
    GlobalButtonLockDialog = 504,
    GlobalBufferingDialog = 505,
    GlobalNoticeDialog = 506,
    GlobalEmergencyNoticeDialog = 507,
    PowerSavingUI = 800,
    GlobalPowerSavingDialog = 801,
};

BOOST_DESCRIBE_ENUM(UISibling, SceneUI, LoginDialog, DungeonPharmingDialog, DungeonProcessDialog,
                    GlobalDungeonFadeDialog, PlayerInfoDialog, InGamePlayMenuDialog, AllySlotDialog, SkillSlotDialog,
                    ChatViewDialog, InGameQuestDialog, InGamePassDialog, AdBuffDialog, InGameMailBoxDialog,
                    DungeonNoticeDialog, InGameShopDialog, PlayerStatDialog, EquipDialog, SkillDialog, AllyDialog,
                    DungeonSelectDialog, GachaDialog, DungeonFarmChapterListDialog, DungeonRewardDialog,
                    DungeonOffLineRewardDialog, GlobalUI, GlobalFadeDialog, GlobalSettingDialog, GlobalPopupDialog,
                    GlobalButtonLockDialog, GlobalBufferingDialog, GlobalNoticeDialog, GlobalEmergencyNoticeDialog,
                    PowerSavingUI, GlobalPowerSavingDialog)

/// The three canvas layers a dialog can live on.
enum class UILayer { None, Screen, Global, PowerSaving };

/// The layer of a sibling value; the markers 0, 500 and 800 and anything outside 1..999 have none.
constexpr UILayer LayerOfSibling(int value) {
    if (value > 0 && value < 500) return UILayer::Screen;
    if (value > 500 && value < 800) return UILayer::Global;
    if (value > 800 && value < 1000) return UILayer::PowerSaving;
    return UILayer::None;
}

}  // namespace Varnholt
