#pragma once
// The bottom main menu of the battle screen, the hub of the content screens: each button opens one
// screen without animation and, while the back key is handled, first pushes the action that closes it;
// the quest button only tells the quest screen to show its list. Entering the menu also opens the two
// slot bars and the chat view, and leaves the menu collapsed.

#include <map>
#include <vector>

#include <boost/describe.hpp>

#include "app/messages/live_messages.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "ui/framework/i_dialog.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

enum class BottomMenuID {
    None = 0,
    Character = 1,
    Skill = 2,
    Equipment = 3,
    Ally = 4,
    Dungeon = 5,
    Store = 6,
    Post = 7,
    Gacha = 8,
    Pass = 9,
    Setting = 10,
    Quest = 11,
};
BOOST_DESCRIBE_ENUM(BottomMenuID, None, Character, Skill, Equipment, Ally, Dungeon, Store, Post, Gacha, Pass, Setting,
                    Quest)

/// The dialog an entry opens; empty for None, Quest and values outside the menu.
std::string_view BottomMenuDialogName(BottomMenuID id);

/// One menu button of the layout. The looks are the layout's; the menu reads only the id and the button.
struct BottomData {
    BottomMenuID MenuID = BottomMenuID::None;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Label> text;
    engine::Ref<engine::Image> ReleaseBGImage;
    engine::Ref<engine::Image> ClickBGImage;
    engine::Ref<engine::Image> IconImage;
    engine::Sprite ReleaseIcon;
    engine::Sprite ClickIcon;
    std::function<void(BottomMenuID)> CallBack;

    void OnClick() const {
        if (CallBack) CallBack(MenuID);
    }
};
BOOST_DESCRIBE_STRUCT(BottomData, (),
                      (MenuID, btn, text, ReleaseBGImage, ClickBGImage, IconImage, ReleaseIcon, ClickIcon))

class InGamePlayMenuDialog : public IDialog {
public:
    std::vector<BottomData> m_bottomMenuBtnDatas;
    engine::Ref<engine::Image> m_bgImage;
    engine::Ref<engine::Button> m_idleMenuBtn;
    engine::Ref<engine::Button> m_extensionMenuBtn;
    std::vector<engine::Ref<engine::GameObject>> m_showAndHideList;

    void OnClick_BottomBtn(BottomMenuID callbackID) { ShowBottomDialog(callbackID); }
    void ShowBottomDialog(BottomMenuID callbackID);
    void OnClick_ExtensionMenuBtn();
    void OnClick_IdleMenuBtn();
    void SetMenuState(bool isextension);

    const BottomData* ButtonOf(BottomMenuID id) const;

protected:
    void OnLoad() override;
    void OnEnter() override;

private:
    std::map<BottomMenuID, BottomData*> m_bottomMenuBtn_Dic;
    Event::ShowQuestListMsg m_showQuestListMsg;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(InGamePlayMenuDialog, (IDialog),
                         (m_bottomMenuBtnDatas, m_bgImage, m_idleMenuBtn, m_extensionMenuBtn, m_showAndHideList), (),
                         ())
};

}  // namespace Varnholt
