// The figure page and its registration as the scenario driver's `figures` scene.

#include "drive/figure_page.h"

#include "app/assets/asset_bundle_manager.h"
#include "app/define.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "battle/animation/animation_sprite_manager.h"
#include "battle/animation/character_material_manager.h"
#include "battle/effects/dungeon_item_drop_manager.h"
#include "battle/effects/hpmp_variance_manager.h"
#include "battle/effects/particle_manager.h"
#include "drive/scene_registry.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/render/window.h"
#include "engine/render/world_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "player/equipment/equip_data_manager.h"

namespace Varnholt::Drive {
namespace {

// Puts a hero and a monster on a plain world backdrop and keeps them cycling through fixed lists
// of animations. BuildFigures installs the asset packages, then FigurePage::Build creates the
// objects, connects the animation callbacks and starts both lists. From there animation codes
// drive the page: an end code just sets a flag for Update to act on, while the hero's action codes
// put a number, a spark and a white blink on the monster at once. Update also ends the blink and
// runs the timers for the grid of sample numbers and for the drop, all on application time.
constexpr std::string_view kTheme = "ContentResources/GlobalContent";
// The two standing points mirror each other about x = 0. PlayNext puts a figure back on its point
// before each turn, so distance covered by one animation never adds up over the list.
constexpr glm::vec3 kHeroHome{-1.3f, -0.7f, 0.0f};
constexpr glm::vec3 kMonsterHome{1.3f, -0.7f, 0.0f};
constexpr std::string_view kMonster = "Goblin";

// Returns null both for an asset that isn't there, without a log line, and for bytes that T::Parse
// rejects, with its error logged. The caller has to test the result; Build does so for both tables
// together.
template <class T>
std::shared_ptr<T> LoadTable(std::string_view package, std::string_view asset) {
    auto bytes = AssetBundleManager::GetAsset<engine::AssetBytes>(package, asset);
    // Two tests in one: whether the lookup gave a value at all, and whether that value holds
    // bytes. Both must pass before the double dereference below.
    if (!bytes || !*bytes) return nullptr;
    std::string error;
    auto table = T::Parse(asset, std::span<const std::byte>((*bytes)->data(), (*bytes)->size()), error);
    if (!table) base::Error("the figure page: {}", error);
    return table;
}

// A missing picture becomes an empty sprite instead of an error, so users of the size must test it
// first, as Block does.
engine::Sprite ThemeSprite(std::string_view package, std::string_view name) {
    return AssetBundleManager::GetAsset<engine::Sprite>(package, name).value_or(engine::Sprite{});
}

/// A flat rectangle of the world, from the theme's white pixel.
void Block(engine::Application& app, std::string_view name, glm::vec2 centre, glm::vec2 size, glm::vec4 colour,
           int order) {
    engine::GameObject& object = app.CreateObject(name);
    object.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    engine::Sprite pixel = ThemeSprite(kTheme, "Pixel_White");
    renderer.SetSprite(pixel);
    // The wanted size is divided by the sprite's own world size to get the scale: a pixel 0.01
    // units wide would need an x scale of 2000 to span 20 units. With an empty sprite the unit is
    // 1, so the division stays defined.
    const glm::vec2 unit = pixel ? pixel.WorldSize() : glm::vec2(1.0f);
    object.GetTransform().SetLocalScale({size.x / unit.x, size.y / unit.y, 1.0f});
    renderer.SetColour(colour);
    renderer.SetSortingOrder(order);
}

// Builds one figure from the top down: the PageFigure on a new object, a child with a renderer for
// each part, then the controller that plays those parts. The returned reference is to the
// component on that object.
PageFigure& MakeFigure(engine::Application& app, std::string_view name, ActorType type, std::string_view key,
                       int variation, int sorting, glm::vec3 at, std::vector<AnimationPart> parts,
                       std::shared_ptr<const AnimationTableAsset> table,
                       std::shared_ptr<const AttackAnimationTableAsset> attack) {
    engine::GameObject& object = app.CreateObject(name);
    object.GetTransform().SetPosition(at);
    auto& figure = object.AddComponent<PageFigure>();
    // Done before the controller exists, so that the kind, art key and variation are already in
    // the figure when the controller takes it as owner and initialises.
    figure.Setup(type, std::string(key), variation, sorting);
    std::vector<engine::Ref<SpriteAniPart>> made;
    for (AnimationPart id : parts) {
        engine::GameObject& child = object.CreateChild(base::EnumName(id));
        auto& renderer = child.AddComponent<engine::SpriteRenderer>();
        auto& part = child.AddComponent<SpriteAniPart>();
        part.PartID = id;
        part.Renderer = renderer;
        made.emplace_back(part);
    }
    auto& player = object.AddComponent<CharacterAniController>();
    player.SetOwner(figure);
    player.SetParts(std::move(made));
    player.Init(object.GetTransform());
    // The table pointers are this call's own copies and can be moved on. The caller's pointers
    // stay valid, which lets both figures share one parsed pair of tables.
    player.FrameSeleter()->Init(player, std::move(table), std::move(attack));
    figure.Wire(player);
    if (type != ActorType::Knight) player.SetAnimationSpriteLibrary();
    return figure;
}

// Without a window the packages are installed with a null renderer. Install has to come before
// Build, which reads its tables and sprites through AssetBundleManager.
void BuildFigures(SceneContext& context) {
    SDL_Renderer* renderer = context.host.GetWindow() ? context.host.GetWindow()->Renderer() : nullptr;
    engine::Application& app = context.host.App();
    AssetBundleManager::Install(
        app, engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-drive"), renderer);
    FigurePage::Build(app);
}

const SceneRegistration kFigures{"figures", &BuildFigures};

}  // namespace

void PageFigure::Setup(ActorType type, std::string key, int variation, int sorting) {
    m_myActorType = type;
    m_aniResourceKey = std::move(key);
    m_aniVariationNum = variation;
    m_addSortingRenderer = sorting;
}

// Both tables are loaded and checked before the first object is created, so a false return leaves
// no half-built page behind.
bool FigurePage::Build(engine::Application& app) {
    auto table = LoadTable<AnimationTableAsset>(AnimationTableAsset::kPackage, AnimationTableAsset::kAsset);
    auto attack =
        LoadTable<AttackAnimationTableAsset>(AttackAnimationTableAsset::kPackage, AttackAnimationTableAsset::kAsset);
    if (!table || !attack) {
        base::Error("the figure page: the animation tables are missing");
        return false;
    }
    EquipDataManager::Instance();  // the sword the hero holds: the first one, as a new player's

    engine::GameObject& camera = app.CreateObject("Camera");
    camera.GetTransform().SetPosition({0.0f, 0.68f, 0.0f});
    camera.AddComponent<engine::WorldCamera>();
    // The three strips overlap on purpose, and the rising sorting orders settle which one shows.
    // Sky covers y from -1.3 to 3.7 and Ground from -3.7 to -0.7, so Ground hides the lowest part
    // of Sky; Edge, from -0.745 to -0.695, lies over the seam.
    Block(app, "Sky", {0.0f, 1.2f}, {20.0f, 5.0f}, {0.74f, 0.86f, 0.96f, 1.0f}, -100);
    Block(app, "Ground", {0.0f, -2.2f}, {20.0f, 3.0f}, {0.49f, 0.73f, 0.36f, 1.0f}, -90);
    Block(app, "Edge", {0.0f, -0.72f}, {20.0f, 0.05f}, {0.29f, 0.5f, 0.24f, 1.0f}, -80);

    engine::GameObject& ui = app.CreateObject("UI");
    ui.AddComponent<engine::Canvas>();
    engine::GameObject& numbers = ui.CreateChild("Numbers");
    numbers.AddComponent<engine::UIRect>().Fill();

    engine::GameObject& root = app.CreateObject("FigurePage");
    auto& page = root.AddComponent<FigurePage>();
    using P = AnimationPart;
    PageFigure& hero = MakeFigure(app, "Hero", ActorType::Knight, Define::PlayerSpriteResourceName, 1, 1000, kHeroHome,
                                  {P::Body, P::Hand, P::Weapon, P::Effect1}, table, attack);
    PageFigure& monster = MakeFigure(app, "Monster", ActorType::Monster, kMonster, 1, 50, kMonsterHome,
                                     {P::Body, P::Effect1}, table, attack);
    // The monster stands to the right of the hero, so it is turned left to face him.
    monster.ChangeCharacterLookAtDirection(StageGenerateDirections::Left);
    // Connected before the first PlayNext below, so no code of the opening turns is missed. The
    // lambdas hold the page by reference, so the page must exist for as long as the controllers
    // send codes.
    hero.AniController()->ConnectAniActionState([&page](AnimationAction code) { page.OnHeroCode(code); });
    monster.AniController()->ConnectAniActionState([&page](AnimationAction code) {
        if (code == AnimationAction::AniEnd) page.m_monster.ended = true;
    });

    // The lists hold eight and five turns and advance independently, so the pairs seen together
    // keep changing. Only the Skill turns name an id.
    page.m_hero = {hero,
                   {{CharacterState::Idle, ""},
                    {CharacterState::Attack, ""},
                    {CharacterState::Attack, ""},
                    {CharacterState::Skill, "Skill_Slash"},
                    {CharacterState::Run, ""},
                    {CharacterState::Skill, "Skill_Spin"},
                    {CharacterState::Hit, ""},
                    {CharacterState::Skill, "Skill_Slam"}}};
    // Set apart from the braces above because home comes after next and ended in Actor. It must be
    // set before PlayNext, which would otherwise move the figure to the origin.
    page.m_hero.home = kHeroHome;
    page.m_monster = {monster,
                      {{CharacterState::Idle, ""},
                       {CharacterState::Run, ""},
                       {CharacterState::Attack, ""},
                       {CharacterState::Hit, ""},
                       {CharacterState::Dead, ""}}};
    page.m_monster.home = kMonsterHome;

    HPMPVarianceManager& variance = *HPMPVarianceManager::Instance();
    variance.SetCanvas(&numbers);
    variance.InitVariance(StandardVarianceColors());
    DungeonItemDropManager& drops = *DungeonItemDropManager::Instance();
    drops.SetHero(hero);
    drops.SetDropItemPool();

    // The opening turns are started by hand, since Update moves on only after an end code.
    page.PlayNext(page.m_hero);
    page.PlayNext(page.m_monster);
    page.m_nextNumbers = app.GetTime().time + 0.4;
    page.m_nextDrop = app.GetTime().time + 0.8;
    return true;
}

// The counter just grows and the remainder picks the turn: with eight turns, next = 8 gives 0, the
// first again. The empty-list test also keeps the remainder from dividing by zero.
void FigurePage::PlayNext(Actor& actor) {
    PageFigure* figure = actor.figure.GetIfAlive();
    if (!figure || actor.turns.empty()) return;
    const Turn& turn = actor.turns[actor.next % actor.turns.size()];
    ++actor.next;
    // Cleared before PlayAnimation, so an end code sent during that call would not be wiped out.
    actor.ended = false;
    figure->GetTransform().SetPosition(actor.home);
    figure->AniController()->PlayAnimation(turn.state, turn.id);
}

// An end code is only noted here, and Update starts the next turn outside the controller's
// callback. The two action codes count as a landed hit; with the monster gone, nothing is shown or
// counted.
void FigurePage::OnHeroCode(AnimationAction code) {
    if (code == AnimationAction::AniEnd) m_hero.ended = true;
    if (code != AnimationAction::AniAction && code != AnimationAction::AniStartAndAction) return;
    PageFigure* monster = m_monster.figure.GetIfAlive();
    if (!monster) return;
    // A hit lands: a number over the monster, the hit flash and a white blink of its body.
    const glm::vec3 at = monster->WorldPosition() + glm::vec3(0.0f, 0.9f, 0.0f);
    // Counted before the test, so the first hit (1) is the normal 12345 and the second (2) the
    // critical 48210, alternating from there.
    const bool critical = ++m_hits % 2 == 0;
    HPMPVarianceManager::Instance()->ShowVarianceText(
        critical ? HpMpVarianceType::CriticalRate3 : HpMpVarianceType::NomalDamage, critical ? 48210 : 12345, at);
    // When no particle is to be had, the number and the blink still appear. The spark is placed
    // before it is activated and played, so it starts at the monster.
    if (ParticlePoolElement* spark = ParticleManager::Instance()->GetParticle("FX_Resources", "FX_Hit")) {
        spark->GetTransform().SetPosition(monster->WorldPosition() + glm::vec3(0.0f, 0.45f, 0.0f));
        spark->Owner().SetActive(true);
        spark->PlayParticle();
    }
    Flash();
}

// Only puts the white material on and sets a deadline 0.08 seconds ahead; Update takes it off
// again.
void FigurePage::Flash() {
    PageFigure* monster = m_monster.figure.GetIfAlive();
    engine::SpriteRenderer* body = monster ? monster->AniController()->GetBodySpriteRenderer().GetIfAlive() : nullptr;
    if (!body) return;
    std::shared_ptr<engine::Material> white = CharacterMaterialManager::Instance()->GetColorMaterial();
    body->SetSharedMaterial(white);
    m_flashUntil = App().GetTime().time + 0.08;
}

void FigurePage::ShowEveryNumber() {
    // Every kind at once, in two rows above the figures, so one picture shows them all.
    using T = HpMpVarianceType;
    // The amounts are doubles because 3.9e9 is beyond a 32-bit int.
    const std::vector<std::pair<T, double>> kinds = {{T::NomalDamage, 1234},
                                                     {T::CriticalRate, 2345},
                                                     {T::CriticalRate2, 3456},
                                                     {T::CriticalRate3, 4567},
                                                     {T::CriticalRate4, 56789},
                                                     {T::CriticalRate5, 678901},
                                                     {T::CriticalRate6, 1234567},
                                                     {T::CriticalRate7, 2.5e7},
                                                     {T::CriticalRate8, 3.9e9},
                                                     {T::Miss, 0},
                                                     {T::Block, 0},
                                                     {T::RecoveryHP, 950},
                                                     {T::RecoveryMP, 120},
                                                     {T::Hit, 321}};
    // Fourteen kinds fill two rows of seven, centred on x = 0. For i = 9, Miss, column 2 and row 1
    // give x = -1.1 and y = 1.8.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const float column = static_cast<float>(i % 7);
        const float row = static_cast<float>(i / 7);
        HPMPVarianceManager::Instance()->ShowVarianceText(kinds[i].first, kinds[i].second,
                                                          {-3.3f + column * 1.1f, 2.3f - row * 0.5f, 0.0f});
    }
}

void FigurePage::Update() {
    const double now = App().GetTime().time;
    if (m_hero.ended) PlayNext(m_hero);
    if (m_monster.ended) PlayNext(m_monster);
    // A negative deadline means that no blink is running.
    if (m_flashUntil >= 0 && now >= m_flashUntil) {
        m_flashUntil = -1;
        if (PageFigure* monster = m_monster.figure.GetIfAlive())
            if (engine::SpriteRenderer* body = monster->AniController()->GetBodySpriteRenderer().GetIfAlive()) {
                // The white material is read from the renderer and handed to the pool first. After
                // the next line the renderer holds the figure's own material, and that would go to
                // the pool instead.
                CharacterMaterialManager::Instance()->ColorMaterial_Pool(body->SharedMaterial());
                body->SetSharedMaterial(monster->AniController()->GetMaterial());
            }
    }
    if (now >= m_nextNumbers) {
        // Counted from now and not from the old deadline, so a long frame brings one batch, not
        // several to catch up.
        m_nextNumbers = now + 1.2;
        ShowEveryNumber();
    }
    if (now >= m_nextDrop) {
        m_nextDrop = now + 2.5;
        if (PageFigure* monster = m_monster.figure.GetIfAlive())
            DungeonItemDropManager::Instance()->PlayDropIcon(ThemeSprite(kTheme, "Icon_Item_Gold"),
                                                             monster->WorldPosition() + glm::vec3(0, 0.2f, 0));
    }
}

}  // namespace Varnholt::Drive
