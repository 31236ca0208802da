/*
 * Plays the path of a dropped item's icon: three shrinking bounces away from the monster, a short
 * rest, then a flight into the hero. Init records the scale, SetDropItem sets the picture and the
 * start, and PlayDirection starts the routine, so they must come in that order. At the end the
 * icon gives itself back to the drop manager for another use.
 */
#include "battle/effects/dungeon_drop_icon_element.h"

#include <cmath>

#include "app/util/list_extension.h"
#include "battle/actor/character_controller_base.h"
#include "battle/effects/dungeon_item_drop_manager.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(DungeonDropIconElement);

namespace {

float Sin(float degrees) { return std::sin(glm::radians(degrees)); }
float Cos(float degrees) { return std::cos(glm::radians(degrees)); }

}  // namespace

base::Random& DungeonDropIconElement::Random() const { return m_random ? *m_random : ListExtension::SharedRandom(); }

void DungeonDropIconElement::Init() {
    Owner().SetActive(false);
    // Read this before the first flight: a flight ends at scale zero, and recording that would
    // leave the icon invisible on later uses.
    m_originScale = GetTransform().LocalScale();
}

void DungeonDropIconElement::SetDropItem(const engine::Sprite& itemsprite, glm::vec3 monsterpos) {
    if (engine::SpriteRenderer* image = m_itemImage.GetIfAlive()) image->SetSprite(itemsprite);
    GetTransform().SetPosition(monsterpos);
    m_monsterPos = monsterpos;
}

void DungeonDropIconElement::PlayDirection() {
    Owner().SetActive(true);
    m_xRangeOper = std::abs(m_xRange) + Random().Range(0.0f, 0.3f);
    CharacterControllerBase* hero = m_characterPos.GetIfAlive();
    // Away from the hero, so the icon does not land on him before it flies to him.
    if (hero && m_monsterPos.x < hero->WorldPosition().x) m_xRangeOper = -m_xRangeOper;
    // A reused icon may still have a routine running, and two of them would both set its position.
    StopAllRoutines();
    StartRoutine(DropRoutine(m_monsterPos));
}

float DungeonDropIconElement::Progress(float t) const {
    return m_dropDuraAniCurve.Empty() ? t : m_dropDuraAniCurve.Evaluate(t);
}

// Moves along an ellipse while the angle falls from startAngle to 0. From 180 degrees it starts at
// centre.x - rx, peaks at centre.y + ry and lands at centre.x + rx; a negative rx mirrors the path
// to the left.
engine::Routine DungeonDropIconElement::Bounce(glm::vec3 centre, float startAngle, float length, float rx, float ry) {
    const double t0 = App().GetTime().time;
    engine::Transform& transform = GetTransform();
    while (App().GetTime().time <= t0 + length) {
        // A zero length still enters the loop on its first frame, so the division is avoided and
        // the progress is taken as 1.
        const float u = length > 0 ? static_cast<float>((App().GetTime().time - t0) / length) : 1.0f;
        const float theta = startAngle * (1.0f - Progress(u));
        transform.SetPosition({centre.x + Cos(theta) * rx, centre.y + Sin(theta) * ry, centre.z});
        co_await engine::NextFrame();
    }
    // Frames seldom fall exactly on the end time, so the landing point is set outright. The next
    // bounce takes its start from it.
    transform.SetPosition({centre.x + rx, centre.y, centre.z});
}

engine::Routine DungeonDropIconElement::DropRoutine(glm::vec3 start) {
    GetTransform().SetLocalScale(m_originScale);
    if (engine::SpriteRenderer* image = m_itemImage.GetIfAlive()) image->Owner().SetActive(true);
    const float d = m_dropDutation + Random().Range(-0.05f, 0.05f);
    const float x = m_xRangeOper;
    // With angles of 180 and 45 the first bounce starts at 135 degrees and lasts 0.75 of d, so the
    // shorter arc keeps the pace.
    const float firstAngle = m_riginAngle - m_discountAngle;
    // The first bounce starts part-way round its arc, exactly at the monster; the next two are full and
    // smaller. The centre sits on the side the icon flies to (an unsigned offset would make a drop to
    // the left jump toward the hero on its first frame).
    engine::Routine first = Bounce({start.x - Cos(firstAngle) * x, start.y, start.z}, firstAngle,
                                   d * (1.0f - m_discountAngle / m_riginAngle), x, m_yRange);
    co_await first;
    // The centre lies one radius past the landing point, so the path joins up. From 180 degrees
    // with x = 1 and a landing at 5, this bounce runs from 5 to 6 and the third from 6 to 6.2.
    engine::Routine second =
        Bounce({GetTransform().Position().x + 0.5f * x, start.y, start.z}, m_riginAngle, d, 0.5f * x, 0.5f * m_yRange);
    co_await second;
    engine::Routine third = Bounce({GetTransform().Position().x + 0.1f * x, start.y, start.z}, m_riginAngle, 0.7f * d,
                                   0.1f * x, 0.1f * m_yRange);
    co_await third;
    engine::Routine fly = FlyToHero();
    co_await fly;
}

engine::Routine DungeonDropIconElement::FlyToHero() {
    engine::Seconds rest(m_waitGoTime);
    co_await rest;
    const double t0 = App().GetTime().time;
    engine::Transform& transform = GetTransform();
    const glm::vec3 p = transform.Position();
    float yMid = 0;
    // Asked again each frame, so the icon follows a moving hero; if he is gone, it uses its own
    // position.
    auto heroPosition = [this, &transform] {
        CharacterControllerBase* hero = m_characterPos.GetIfAlive();
        return hero ? hero->WorldPosition() : transform.Position();
    };
    while (App().GetTime().time <= t0 + m_goCharacterDuration) {
        const float u =
            m_goCharacterDuration > 0 ? static_cast<float>((App().GetTime().time - t0) / m_goCharacterDuration) : 1.0f;
        // s goes 0, -1, 0 as u goes 0, 0.5, 1. The first half uses it as an offset from the start
        // height; in the second, s + 1 rises from 0 to 1 and blends yMid into the hero's height.
        const float s = Sin(180.0f * u + 180.0f);
        const glm::vec3 hero = heroPosition();
        float y;
        if (u <= 0.5f) {
            y = p.y + s * m_yRange * m_goTempYRangeRatio;
            yMid = y;
        } else {
            // Shrinks only in the second half: full size at u = 0.5, half at 0.75, nothing at 1.
            transform.SetLocalScale((1.0f - (u - 0.5f) * 2.0f) * m_originScale);
            y = yMid + (s + 1.0f) * (hero.y - yMid);
        }
        transform.SetPosition({p.x + u * (hero.x - p.x), y, p.z});
        co_await engine::NextFrame();
    }
    transform.SetPosition(heroPosition());
    transform.SetLocalScale(glm::vec3(0.0f));
    // The picture is cleared before the icon goes back, so its next use does not begin with the
    // old item.
    if (engine::SpriteRenderer* image = m_itemImage.GetIfAlive()) image->SetSprite({});
    if (DungeonItemDropManager::isAlive()) DungeonItemDropManager::Instance()->ReleaseDungeonDropIconElement(*this);
}

}  // namespace Varnholt
