// The benchmarks' farm fight, made of the game's own managers, templates, charts and dialogs.

#include "farm_field.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "app/assets/asset_bundle_manager.h"
#include "app/define.h"
#include "app/messages/dungeon_messages.h"
#include "app/messages/farm_messages.h"
#include "base/log.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "battle/effects/dungeon_item_drop_manager.h"
#include "battle/effects/hp_mp_variance_type.h"
#include "battle/effects/hpmp_variance_manager.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/player_manager.h"
#include "battle/monster/monster_controller.h"
#include "battle/monster/monster_manager.h"
#include "battle/scenery/bg_manager.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/farm_stage_local_chart.h"
#include "data/charts/item_local_chart.h"
#include "data/charts/skill_local_chart.h"
#include "data/charts/skill_slot_local_chart.h"
#include "data/table_manager.h"
#include "drive/global_page.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/platform/in_process_http_client.h"
#include "engine/platform/manual_clock.h"
#include "engine/render/window.h"
#include "engine/templates/object_template.h"
#include "engine/templates/template_loader.h"
#include "player/decks/deck_storage.h"
#include "player/decks/skill_slot_manager.h"
#include "player/player_data_manager.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/i_dialog.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt::Bench {
namespace {

// Game time moves by this much a step however long the step really takes, which lets the fight run
// faster or slower than real time.
constexpr double kFrame = 1.0 / 60.0;
constexpr std::string_view kTheme = "ContentResources/GlobalContent";
constexpr std::string_view kContent = "InGameContent";
// What the player watches while the knight farms: the top strip, the banners, the drop feed and the
// two slot bars.
constexpr std::array<std::string_view, 6> kHud = {"PlayerInfoDialog",    "DungeonProcessDialog",
                                                  "DungeonNoticeDialog", "DungeonPharmingDialog",
                                                  "SkillSlotDialog",     "AllySlotDialog"};
constexpr int kDeckSlots = 3;
constexpr double kHeroRestart = 1.5;  // seconds from a fall to the stage's new start
constexpr double kUnbeatableBoss = 1e6;

template <class T>
const T* Table() {
    return TableManager::Instance()->GetTableClass<T>();
}

}  // namespace

// Hooks the kill and death events up to the tally and the wave state. The first wave is due at
// once, since its time is set to now.
void FarmWaves::Start() {
    MonsterManager& monsters = *MonsterManager::Instance();
    monsters.m_sendKillMonster.Add(Owner(), [this](MonsterController& m) { OnKill(m); });
    monsters.m_sendKillBoss.Add(Owner(), [this](MonsterController&) {
        ++tally.bossKills;
        m_bossUp = false;
    });
    PlayerManager::Instance()->links.PlayerDead = [this] { OnHeroDead(); };
    m_nextWave = App().GetTime().time;
}

// Ordinary monsters, those still waiting to spawn included, without the boss: 10 spawned and 2
// pending with the boss up make 11. The pending ones must count, or the filling loop in Update
// would go on queueing for places already taken.
int FarmWaves::OnField() const {
    const MonsterManager& monsters = *MonsterManager::Instance();
    return int(monsters.SpawnedMonster_Dic().size() + monsters.PendingSpawnCount()) - (m_bossUp ? 1 : 0);
}

// Runs one round of the fight: tally the hero's state, sit out a restart, then either top the
// field up or send waves on a timer. Nothing happens until Build has set the stage, which it does
// after adding the component.
void FarmWaves::Update() {
    if (!stage) return;
    if (PlayerController* hero = PlayerManager::Instance()->GetPlayerController().GetIfAlive()) {
        ++tally.frames;
        tally.attackFrames += hero->State() == CharacterState::Attack ? 1 : 0;
        tally.skillFrames += hero->State() == CharacterState::Skill ? 1 : 0;
    }
    const double now = App().GetTime().time;
    // A negative time means that no restart is due. While one is, the early return keeps new
    // monsters off the field; once it is over, the next wave comes at once.
    if (m_restartAt >= 0) {
        if (now < m_restartAt) return;
        m_restartAt = -1;
        PlayerManager::Instance()->ResetPlayer();
        PlayerManager::Instance()->StartHunting();
        m_nextWave = now;
    }
    if (keepFull) {
        if (!m_bossUp) QueueMonster(true);
        while (OnField() < kFieldLimit) QueueMonster(false);
        return;
    }
    // The count starts again when the boss is queued, not when it dies, so kills made beside a
    // living boss already count towards the next one.
    if (!m_bossUp && m_killsSinceBoss >= bossEveryKills) {
        m_killsSinceBoss = 0;
        QueueMonster(true);
    }
    if (now < m_nextWave) return;
    // The half second is a floor for stages with a very short or zero interval. The timer moves on
    // even when the wave is then dropped for lack of room, so a dropped wave is tried again a full
    // interval later.
    m_nextWave = now + std::max(double(stage->NormalWaveInterval), 0.5);
    const int wave = std::max(stage->NormalWaveMonsterCount, 1);
    // A wave comes whole or not at all: with three places left, a wave of five is skipped rather
    // than cut short.
    if (OnField() + wave > kFieldLimit) return;
    for (int i = 0; i < wave; ++i) QueueMonster(false);
}

void FarmWaves::QueueMonster(bool boss) {
    MonsterManager& monsters = *MonsterManager::Instance();
    // Bosses use up a number too, so they shift the species and side that the next ordinary
    // monster gets.
    ++m_serial;
    if (boss) {
        const double hp = keepFull ? stage->BossMonsterHP * kUnbeatableBoss : stage->BossMonsterHP;
        monsters.AddSpawnMonster(stage->BossMonsterID, stage->BossMonsterATK, hp, stage->BossWaveDirection, true, -1);
        // Set on queueing, not on appearing, so that Update does not queue a second boss while the
        // first is pending and OnField can subtract it from the start.
        m_bossUp = true;
        ++tally.spawned;
        return;
    }
    // The stage's species by their weights, drawn in a fixed round so that every run meets the same field.
    int total = 0;
    for (const NormalWaveMonsterData& m : stage->NormalWaveMonsterDatas) total += std::max(m.MonsterRatio, 0);
    // The boss's species stands in when the stage lists no ordinary ones.
    int id = stage->BossMonsterID;
    // With weights 50, 30 and 20, serial 1 picks 37, which falls in the first species; serial 2
    // picks 74, and 74 - 50 = 24 falls in the second. If all weights are zero the pick never drops
    // below zero, and the loop ends on the last species listed.
    int pick = total > 0 ? (m_serial * 37) % total : 0;
    for (const NormalWaveMonsterData& m : stage->NormalWaveMonsterDatas) {
        id = m.MonsterID;
        if ((pick -= std::max(m.MonsterRatio, 0)) < 0) break;
    }
    const auto& sides = stage->NormalWaveDirections;
    // The sides take turns by serial: with two of them, serial 3 takes index 1. A stage without
    // sides sends its monsters from the right.
    const StageGenerateDirections side =
        sides.empty() ? StageGenerateDirections::Right : sides[std::size_t(m_serial) % sides.size()];
    monsters.AddSpawnMonster(id, stage->MonsterATK, stage->MonsterHP, side, false, m_serial);
    ++tally.spawned;
}

// Pays out the stage's rewards for a kill. A reward whose item is not in the chart is skipped; one
// without a sprite is still announced to the drop feed but not counted as a drop, since the tally
// counts icons played.
void FarmWaves::OnKill(MonsterController& monster) {
    ++tally.kills;
    ++m_killsSinceBoss;
    const ItemLocalChart* items = Table<ItemLocalChart>();
    for (const RewardItemData& reward : stage->NormalRewardItemDatas) {
        const ItemData* item = items ? items->GetItemData(reward.RewardItemID) : nullptr;
        if (!item) continue;
        App().GetBus().Send(Event::DungeonPharmingRewardMsg{item, reward.RewardItemCount});
        if (const engine::Sprite* sprite = ChartAtlasSpriteSource::EngineSprite(item->ItemSprite)) {
            DungeonItemDropManager::Instance()->PlayDropIcon(*sprite, monster.WorldPosition());
            ++tally.drops;
        }
    }
    // Kills can run past the goal while a boss is still up, so the progress is capped: 12 kills
    // towards 10 show as 10 of 10.
    App().GetBus().Send(Event::FarmDungeonProcressMsg{bossEveryKills, std::min(m_killsSinceBoss, bossEveryKills)});
}

void FarmWaves::OnHeroDead() {
    ++tally.heroDeaths;
    // As a stage lost: the field is cleared and the stage starts again a moment later.
    MonsterManager::Instance()->ForceReleaseMonster();
    // Must be cleared along with the field: left set, it would keep the next boss from being
    // queued and make OnField one too low.
    m_bossUp = false;
    m_killsSinceBoss = 0;
    m_restartAt = App().GetTime().time + kHeroRestart;
}

std::unique_ptr<FarmField> FarmField::Make(bool drawing, bool keepFull, int stageRank, std::string& error) {
    std::unique_ptr<FarmField> field(new FarmField());
    // Has to be set before the host opens its window, because SDL reads the driver's name when its
    // video starts. It replaces any value already in the environment.
    if (drawing) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto clock = std::make_unique<engine::ManualClock>(1767225600.0);
    // The host takes the clock over, so this plain pointer, which Step uses to move time on, is
    // good for as long as the host is.
    field->m_clock = clock.get();
    engine::HostOptions options;
    options.window.size = {1280, 720};
    // With vsync on, a frame's time would be held to the display's refresh and say little about
    // its cost.
    options.window.vsync = false;
    options.drawing = drawing;
    // Each HTTP request is answered in-process with an empty result, so the fight needs no server.
    field->m_host = engine::Host::Open(
        options, std::move(clock),
        std::make_unique<engine::InProcessHttpClient>([](const engine::HttpRequest&) { return engine::HttpResult{}; }),
        error);
    // A missing window is a failure just when drawing was asked for; without drawing the host goes
    // on and Build gets a null renderer.
    if (!field->m_host || (drawing && !field->m_host->GetWindow())) {
        if (error.empty()) error = "no window";
        return nullptr;
    }
    if (!field->Build(keepFull, stageRank, error)) return nullptr;
    return field;
}

FarmField::~FarmField() {
    if (m_host) m_host->Close();
}

// Sets up the fight in order of need: assets and charts, the UI root, the knight's stats, the
// hero, the map that follows him, the HUD and the deck, and last the hunt and its waves. At the
// first part missing it sets the error and returns false.
bool FarmField::Build(bool keepFull, int stageRank, std::string& error) {
    engine::Application& app = m_host->App();
    SDL_Renderer* renderer = m_host->GetWindow() ? m_host->GetWindow()->Renderer() : nullptr;
    const std::filesystem::path root =
        engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-bench");
    AssetBundleManager::Install(app, root, renderer);
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(app);
    if (!loader || !loader->AddSharedPackage(kTheme) || !loader->LoadTheme(kTheme, "Theme") ||
        !Drive::GlobalPage::LoadTables(app, root, engine::Language::English) ||
        !Drive::GlobalPage::LoadAnimationTables()) {
        error = "the theme, the charts or the animation tables are missing";
        return false;
    }
    const auto& stages = Table<FarmStageLocalChart>()->GetFarmStageAllList();
    if (stages.empty()) {
        error = "the farm stage chart is empty";
        return false;
    }
    // A rank past the end takes the last stage: 31 in a chart of 20 gives index 19. FarmWaves
    // keeps a pointer to this entry, so the chart must stay loaded and unchanged while the fight
    // runs.
    const FarmStageData& stage = *stages[std::size_t(std::clamp(stageRank, 0, int(stages.size()) - 1))];
    UIManager& ui = BuildUIRoot(app);
    AOSBackBtnManager::Instance()->Initialize();
    DungeonDataManager::Instance()->SetLoginRecords(stage.FarmStageID, stage.FarmStageID, stage.FarmStageID, 0, 0, 0,
                                                    0);

    // A knight strong enough for the stage that its monsters still strike: a few hits a kill, and a fall
    // now and then.
    PlayerDataManager& player = *PlayerDataManager::Instance();
    player.SetLoginStatDatas({});
    for (StatType percent : {StatType::ATKPer, StatType::HPPer}) player.SetServerOperStatValue(percent, 100);
    // Monsters with 900 HP give an attack of 300; the floor of 1 covers a stage whose monsters
    // have next to none.
    player.SetServerOperStatValue(StatType::ATK, std::max(stage.MonsterHP / 3.0, 1.0));
    // Kept full, the field must stay full: a fall would clear it, so that knight does not fall.
    const double sturdiness = keepFull ? 1e4 : 1.0;
    // Monsters with an attack of 20 give 12,000 HP, or 120 million when the field is kept full.
    player.SetServerOperStatValue(StatType::HP, std::max(stage.MonsterATK * 600.0 * sturdiness, 100.0));

    HPMPVarianceManager& numbers = *HPMPVarianceManager::Instance();
    numbers.SetCanvas(ui.DamageCanvasContent.GetIfAlive());
    numbers.InitVariance(StandardVarianceColors());
    PlayerManager& heroes = *PlayerManager::Instance();
    PlayerController* hero = heroes.GetPlayerController().GetIfAlive();
    if (!hero) {
        error = "no hero";
        return false;
    }
    DungeonItemDropManager::Instance()->SetDropItemPool();
    MonsterManager::Instance();

    engine::GameObject* map = loader->Instantiate("MapResources/" + stage.ResMapKey, stage.ResMapName, nullptr);
    auto* bg = map ? map->GetComponent<BGManager>() : nullptr;
    if (!bg) {
        error = "no map " + stage.ResMapName;
        return false;
    }
    m_map = engine::Ref<BGManager>(bg);
    bg->SetFocusTransform(engine::Ref<engine::GameObject>(hero->Owner()));
    // Holds the map by a checked reference, so a reset that comes after the map is gone does
    // nothing.
    heroes.links.ResetBGManager = [map = m_map] {
        if (BGManager* b = map.GetIfAlive()) b->ResetAllGroupPos();
    };
    // The HUD and the deck are in place before the start message goes out and the hero begins to
    // hunt.
    if (!LoadDialogs(kHud, true, error)) return false;
    FillDeck();

    app.GetBus().Send(Event::StartFarmDungeonMsg{});
    heroes.ResetPlayer();
    heroes.StartHunting();
    m_waves = &app.CreateObject("FarmWaves").AddComponent<FarmWaves>();
    m_waves->stage = &stage;
    m_waves->keepFull = keepFull;
    Step();
    return true;
}

// Asks for all the dialogs, then steps frames until each has reported in, for at most 120 frames,
// or two seconds of game time. A dialog without an IDialog, or whose own Load fails, is not
// counted, so it shows up as the wait running out.
bool FarmField::LoadDialogs(std::span<const std::string_view> names, bool show, std::string& error) {
    engine::Application& app = m_host->App();
    // Shared with the callbacks, which may come after a load given up on.
    auto loaded = std::make_shared<int>(0);
    for (std::string_view name : names)
        UIManager::Instance()->Load(std::string(name), kContent, [loaded, &app, name, show](engine::GameObject& made) {
            auto* dialog = made.GetComponent<IDialog>();
            if (!dialog || !dialog->Load()) return;
            if (show) app.GetBus().Send(std::string(name), UI::Event::ShowDialogMsg(false));
            ++*loaded;
        });
    for (int i = 0; i < 120 && *loaded < int(names.size()); ++i) Step();
    if (*loaded < int(names.size())) {
        error = "the dialogs did not load";
        return false;
    }
    return true;
}

void FarmField::FillDeck() {
    // The first knight skills of the chart that are played with an animation, ready at once as a battle
    // mode starts them.
    std::vector<SkillSlotInfo_ServerData> slots;
    // Stops at three skills; a chart with fewer that fit leaves the deck shorter. Slots are
    // numbered from 1, so the first skill found goes to slot 1.
    for (const SkillData& skill : Table<SkillLocalChart>()->GetSkillDatas()) {
        if (int(slots.size()) == kDeckSlots) break;
        const bool played =
            skill.SkillTriggerEnum == SkillTrigger::Active || skill.SkillTriggerEnum == SkillTrigger::Buff;
        if (skill.ActorEnum == ActorType::Knight && played && !skill.SkillAni.empty())
            slots.push_back({1, 1, int(slots.size()) + 1, skill.SkillID});
    }
    DeckStorage& storage = DeckStorage::Of(m_host->App());
    storage.CreateSkillPages(kDeckSlots, *Table<SkillSlotLocalChart>());
    storage.RefreshSkillSlot(slots);
    SkillSlotManager& deck = *SkillSlotManager::Instance();
    // Says yes for every skill, and is set before the slots are initialised so that the answer is
    // there for whatever the setup asks.
    deck.links.GetPlayerSkillInfo = [](const SkillData&) { return true; };
    deck.InitializeSkillSlot();
    deck.InitSkill(true);
}

void FarmField::Step() {
    // The clock moves first, so that the frame sees its new time; sixty calls make one second of
    // game time.
    m_clock->Advance(kFrame);
    m_host->Step();
}

// Unlike FarmWaves::OnField, this counts the boss and leaves out monsters still waiting to spawn,
// so a full field is kFieldLimit + 1.
int FarmField::MonstersOnField() const { return int(MonsterManager::Instance()->SpawnedMonster_Dic().size()); }

// The part of the tallied frames spent attacking: 45 of 180 give 0.25. Frames without a hero
// controller are not tallied, and with none tallied the share is 0.
double FarmField::AttackShare() const {
    const FarmTally& t = m_waves->tally;
    return t.frames ? double(t.attackFrames) / double(t.frames) : 0;
}

// Counted over the same frames as AttackShare; the two need not add up to 1, as the hero's other
// states count in neither.
double FarmField::SkillShare() const {
    const FarmTally& t = m_waves->tally;
    return t.frames ? double(t.skillFrames) / double(t.frames) : 0;
}

}  // namespace Varnholt::Bench
