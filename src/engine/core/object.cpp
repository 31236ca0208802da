/*
 * Hands out instance and listener ids from shared counters that start at 1, and gives each object
 * its life token.
 */
#include "engine/core/object.h"

#include "engine/core/event.h"

namespace engine {
namespace {
std::uint64_t g_nextInstanceId = 1;
ListenerId g_nextListenerId = 1;
}  // namespace

ListenerId detail::NextListenerId() { return g_nextListenerId++; }

Object::Object() : m_instanceId(g_nextInstanceId++), m_life(std::make_shared<LifeToken>()) {}

Object::~Object() { m_life->alive = false; }

}  // namespace engine
