// The rewarded ad before an ad track's claim.

#include "ui/content/pass/pass_reward_ad.h"

#include "app/define.h"
#include "data/local_string_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt {

void PlayPassRewardAd(std::function<void()> granted) {
    if (Define::IsAdFree) {
        if (granted) granted();
        return;
    }
    GlobalContent::ShowGlobalNotice(LocalStringManager::Instance()->GetLocalString("Common_Message_No_Ad"));
}

}  // namespace Varnholt
