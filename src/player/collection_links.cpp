// The collections' default badge raise.

#include "player/collection_links.h"

#include "live/red_dot/red_dot_manager.h"

namespace Varnholt {

void ShowCollectionRedDot(ContentDetailList badge) { RedDotManager::Instance()->ShowRedDot(badge); }

}  // namespace Varnholt
