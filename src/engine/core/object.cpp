#include "engine/core/object.h"

namespace engine {
namespace {
std::uint64_t g_nextInstanceId = 1;
}

Object::Object() : m_instanceId(g_nextInstanceId++), m_life(std::make_shared<LifeToken>()) {}

Object::~Object() { m_life->alive = false; }

}  // namespace engine
