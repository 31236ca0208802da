#pragma once
// Records that tell the player's level, name, experience or an amount changed; the listener reads the
// new value from the player's data, so they carry nothing.

namespace Varnholt::Event {

struct RefreshLevelMsg {};
struct NoticeLevelUpMsg {};
struct RefreshNickNameMsg {};
struct RefreshExpMsg {};

struct RefreshGoldMsg {};
struct RefreshLPMsg {};
struct RefreshAFPMsg {};
/// Free and paid gems.
struct RefreshDiaMsg {};
struct RefreshMileageMsg {};
struct RefreshSavageTicketMsg {};
struct RefreshPhantomTicketMsg {};
struct RefreshBountyTicketMsg {};
struct RefreshWellTicketMsg {};
struct RefreshEquipmentStonMsg {};
struct RefreshSkillStonMsg {};
struct RefreshPromoStonMsg {};

}  // namespace Varnholt::Event
