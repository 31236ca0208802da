#pragma once
// What the player's state asks of the parts of the game built around it: badges, the equipment count,
// quests, the guide, the pass, analytics, the deck slots and the hero figure. Each is a plain function
// that its owner sets when it comes alive; one left unset is skipped, so the player's state works on
// its own in tests and before those parts exist.

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

namespace Varnholt {

struct QuestInfo_ServerData;
struct KnightInfo_ServerData;
struct SkillData;

/// The badge entries the wallet raises.
enum class WalletBadge { CharacterEnhance = 102, DungeonPhantom = 501, DungeonSavage = 502, DungeonWell = 503 };

struct PlayerStateLinks {
    /// Shows or hides a badge; the badge service (`RedDotManager`) unless set otherwise.
    std::function<void(WalletBadge badge, bool on)> setBadge;
    /// How many of an equipment item the collection holds.
    std::function<double(int itemId)> equipCount;

    /// The pass count of a quest sub type (the hero's level for CharLevelUp).
    std::function<void(int questSubType, double count)> setPassCount;
    /// Merges the server's quest progress.
    std::function<void(const std::vector<QuestInfo_ServerData>& quests)> refreshQuests;
    /// The guide's checks after training ATK or HP, and after enhancing MoveSpeed or ATKSpeed.
    std::function<void()> checkTrainingGuide;
    std::function<void()> checkEnhanceGuide;
    /// Reports a guide mission by quest sub type.
    std::function<void(int questSubType)> doGuideMission;
    /// The promotion event of analytics: cost item, former, used and kept amounts.
    std::function<void(int usedType, double former, double used, double keep)> sendPromoLog;

    /// The open slot counts of the two decks, and the hand-over of a knight record that opens more.
    std::function<int()> openSkillSlotCount;
    std::function<int()> openAllySlotCount;
    std::function<void(const KnightInfo_ServerData& knight)> openNewSkillSlot;
    std::function<void(const KnightInfo_ServerData& knight)> openNewAllySlot;

    /// The skill collection's option value and crowd-control time at the player's level of a skill.
    std::function<double(const SkillData& skill)> skillOptionValue;
    std::function<float(const SkillData& skill)> skillCCTime;
    /// The deck's default skill (the basic attack), or null.
    std::function<const SkillData*()> defaultSkill;
    /// Where the hero figure stands in the world.
    std::function<glm::vec3()> heroPosition;
    /// Plays the drop icon of an item at a world position.
    std::function<void(int itemId, glm::vec3 position)> playDropIcon;
};

}  // namespace Varnholt
