#pragma once
// Records of the badge service: a kind was raised or cleared, for listeners that are not badge widgets
// themselves (a menu that sums its entries' badges, the scenario driver).

#include "live/red_dot/content_detail_list.h"

namespace Varnholt::Event {

/// Sent after every widget of the kind has been told; never for a raise or clear that changed nothing.
struct RefreshRedDotMsg {
    ContentDetailList Kind = ContentDetailList::None;
    bool Visible = false;
};

}  // namespace Varnholt::Event
