#pragma once
// The global content and the one facade through which every part of the game raises a popup, a
// notice, a fade, the busy overlay or the button lock, and reads the shared rarity colours and element
// sprites. The facade never touches a dialog: it refills a record kept for each kind and sends it.
//
//   GlobalContent::ShowPopup_Ok(title, text, [] { ... });
//   GlobalContent::VisibleNetWorkBufferingUI(true);   // up while this or the general source is on

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "app/scenes/i_content.h"
#include "engine/render/sprite.h"
#include "net/records/server_data.h"
#include "ui/global/global_look_data.h"

namespace Varnholt {

class GlobalProfileLookup;
struct ShopProductInfo;

class GlobalContent : public IContent {
public:
    GlobalContent();
    ~GlobalContent() override;

    /// Rarity colour rows; the first row for a rarity wins, across loads too.
    std::vector<GradeColorData> m_gradleColorList;
    /// Element sprite rows; the first row for an element wins, across loads too.
    std::vector<ElementResource> m_elementResource_List;
    /// The tab look; each load hands its copy to every tab bar.
    ChangeTabBtnColorData m_changeTabBtnColorData;
    /// The package of the effects that the whole game shares, opened when the content loads.
    static constexpr std::string_view kEffectsPackage = "FX_Resources";

    /// Another player's profile: -1 does nothing, and so does a call before the content has loaded.
    static void ShowOtherPlayerInfo(int uid);

    static void ShowPopup_Ok(const std::string& title, const std::string& content, std::function<void()> okAction);
    /// Keeps the custom OK-button fields that the last custom call left, with the custom look off.
    static void ShowPopup_OkCancel(const std::string& title, const std::string& content, std::function<void()> okAction,
                                   std::function<void()> cancelAction);
    static void ShowPopup_CustomOkCancel(const std::string& title, const std::string& content,
                                         const std::string& okBtnTitle, const engine::Sprite& okBtnIcon,
                                         const std::string& okBtnContent, std::function<void()> okAction,
                                         std::function<void()> cancelAction);
    static void ShowPopup_Input(const std::string& title, const std::string& defaultText,
                                const std::string& placeholder, std::function<void(const std::string&)> okAction,
                                std::function<void()> cancelAction);

    static void ShowGlobalNotice(const std::string& text);
    /// An operator's notice, which stays longer.
    static void ShowAdminNotice(const std::string& text);

    /// The reward popup with items only: the record's skill and ally lists are emptied. The record holds
    /// copies, so that emptying it never touches a list of the caller's. Plays "Collect Item".
    static void ShowGlobalReward(const std::vector<ItemResponseInfo_ServerData>& items, const std::string& title);
    static void ShowGlobalReward(const std::vector<ItemResponseInfo_ServerData>& items,
                                 const std::vector<SkillResponseInfo_ServerData>& skills,
                                 const std::vector<AllyResponseInfo_ServerData>& allies, const std::string& title);
    /// The sound of a reward popup.
    static constexpr std::string_view kRewardSound = "Collect Item";

    /// Opens the purchase confirmation for a product (the shop's step before a purchase).
    static void ShowGlobalPurchaseConfirm(const std::shared_ptr<ShopProductInfo>& product);

    /// `visible` names the game view after the fade: true uncovers it, false covers it.
    static void DoFade(bool visible, float duration);
    static void DoDungeonFade(bool visible, float duration);

    /// The busy overlay's general source. Not counted: one "off" clears this source.
    static void VisibleBufferingUI(bool visible);
    /// The busy overlay's network source, used while a request is on its way.
    static void VisibleNetWorkBufferingUI(bool visible);
    static bool IsBuffering();
    /// Catches every press while on. Not counted.
    static void SetButtonLock(bool locked);

    /// White when the rarity has no row.
    static glm::vec4 GetGradeColor(RarityType rarity);
    static glm::vec4 GetPlayerStatGradeColor(int rarity);
    /// Null when the element has no row.
    static const engine::Sprite* GetElementTypeSprite(ElementType element);
    static const ChangeTabBtnColorData& GetChangeTabBtnColorData();

protected:
    /// The profile lookup behind ShowOtherPlayerInfo: one at a time; a second while one waits is dropped.
    /// The last profile built is shown again without a request.
    void ShowPlayerInfo(int uid);
    void OnLoadStart() override;
    void OnEnter() override;
    void OnExit() override;

private:
    /// The lookup's wait and cache, kept out of this header, which much of the game includes.
    std::shared_ptr<GlobalProfileLookup> m_profileLookup;

    BOOST_DESCRIBE_CLASS(GlobalContent, (IContent),
                         (m_gradleColorList, m_elementResource_List, m_changeTabBtnColorData), (), ())
};

}  // namespace Varnholt
