// The ad buffs: starting one after its ad.

#include "net/records/endpoint_paths.h"
#include "net/records/live_records.h"
#include "server/areas/areas.h"
#include "server/core/typed_route.h"
#include "server/rules/ad_buff_rules.h"
#include "server/rules/quest_rules.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

BuffAdSetResponse SetBuff(const BuffAdSetRequest& request, RequestContext& context) {
    BuffAdSetResponse reply;
    reply.buff_list.push_back(StartAdBuff(context, request.player_uid, request.buff_id));
    reply.player = context.players.Player(request.player_uid);
    // The reply carries no quests: the count goes out with the next reply that does.
    CountQuest(context, request.player_uid, QuestSubTypeNameEnum::GetAdBuff, 1);
    return reply;
}

}  // namespace

void AddAdBuffArea(RouteTable& routes) {
    routes.Add(std::string(EndpointPaths::API_Buff_Ad_Set),
               TypedRoute<BuffAdSetRequest, BuffAdSetResponse>(Access::Bearer, SetBuff));
}

}  // namespace server
